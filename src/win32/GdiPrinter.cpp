/*
 * Prints a collected report through a PrintTarget with GDI. EndDocument opens a measuring context,
 * maps it to tenths of a millimetre and lays the report out with text widths measured there. It
 * then draws each page's texts, then its lines and points, on the target's page contexts. The
 * Fonts cache supplies every font for both measuring and drawing.
 */
#include "win32/GdiPrinter.h"

#include <cmath>
#include <map>

#include "reports/PaperLayout.h"
#include "base/Messages.h"
#include "win32/ReportFace.h"
#include "win32/WideText.h"

namespace rc {
namespace {

// 25.4 mm make an inch, so an inch is 254 logical units.
constexpr int kTenthsPerInch = 254;

// The fonts of one document, made once each.
class Fonts {
 public:
  Fonts(std::wstring face, bool bold) : face_(std::move(face)), bold_(bold) {}
  ~Fonts() {
    for (auto& [points, font] : made_) DeleteObject(font);
  }
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;
  HFONT At(double points) {
    auto found = made_.find(points);
    if (found == made_.end()) found = made_.emplace(points, CreateReportFont(face_, points, bold_)).first;
    return found->second;
  }

 private:
  std::wstring face_;
  bool bold_;
  std::map<double, HFONT> made_;
};

// Rounds to the nearest unit, so 12.34 mm becomes 123.4, which becomes 123.
int Units(double mm) { return static_cast<int>(std::lround(mm * kUnitsPerMm)); }

// A drawing's lines (0.3 mm) and points (1.8 mm squares, the marked ones filled).
void DrawStrokes(HDC dc, const PaperPage& page) {
  // A width of 3 units is 0.3 mm under MapTenthsOfMm.
  HPEN pen = CreatePen(PS_SOLID, 3, RGB(0, 0, 0));
  HPEN grey = CreatePen(PS_SOLID, 3, RGB(kLightLineGrey, kLightLineGrey, kLightLineGrey));
  HGDIOBJ oldPen = SelectObject(dc, pen);
  for (const PaperLine& l : page.lines) {
    SelectObject(dc, l.light ? grey : pen);
    MoveToEx(dc, Units(l.x1Mm), Units(l.y1Mm), nullptr);
    LineTo(dc, Units(l.x2Mm), Units(l.y2Mm));
  }
  // The squares' outlines are drawn in black, whichever pen the last line left selected.
  SelectObject(dc, pen);
  for (const PaperPoint& p : page.points) {
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(p.filled ? BLACK_BRUSH : WHITE_BRUSH));
    Rectangle(dc, Units(p.xMm - 0.9), Units(p.yMm - 0.9), Units(p.xMm + 0.9), Units(p.yMm + 0.9));
    SelectObject(dc, oldBrush);
  }
  // The original pen goes back before deletion, so neither pen is still selected when it is
  // deleted.
  SelectObject(dc, oldPen);
  DeleteObject(pen);
  DeleteObject(grey);
}

}  // namespace

HFONT CreateReportFont(const std::wstring& face, double points, bool bold) {
  LOGFONTW font{};
  // A negative height asks for the character height, not the cell height; for example, 10 pt gives
  // 10*254/72 = 35.28, which rounds to 35 units, about 3.5 mm.
  font.lfHeight = -static_cast<LONG>(std::lround(points * kTenthsPerInch / 72.0));
  font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfOutPrecision = OUT_TT_ONLY_PRECIS;
  font.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
  face.copy(font.lfFaceName, LF_FACESIZE - 1);
  return CreateFontIndirectW(&font);
}

void MapTenthsOfMm(HDC dc, POINT corner) {
  SetMapMode(dc, MM_ANISOTROPIC);
  // 254 logical units span LOGPIXELSX device pixels, one inch; at 600 dpi one unit is about 2.36
  // pixels. Both extents are positive, so y grows downwards.
  SetWindowExtEx(dc, kTenthsPerInch, kTenthsPerInch, nullptr);
  SetViewportExtEx(dc, GetDeviceCaps(dc, LOGPIXELSX), GetDeviceCaps(dc, LOGPIXELSY), nullptr);
  SetViewportOrgEx(dc, corner.x, corner.y, nullptr);
}

PrintOutcome GdiPrinter::EndDocument() {
  std::string problem;
  HDC measuring = target_.Open(&problem);
  // No PDF of its own: without a printer the coach is told to choose one
  // (a PDF printer among them); problem is empty when the choice was cancelled.
  if (!measuring) return {PrintOutcome::Kind::NotPrinted, problem, {}};
  // Measured and drawn in the face the device really sets.
  Fonts fonts(ReportFaceOn(measuring), Bold());
  const PaperSheet sheet = target_.Sheet(measuring);
  const int saved = SaveDC(measuring);
  MapTenthsOfMm(measuring, {0, 0});
  const auto widthMm = [&](const std::string& text, double points) {
    SelectObject(measuring, fonts.At(points));
    const std::wstring wide = ToWide(text);
    SIZE extent{};
    GetTextExtentPoint32W(measuring, wide.c_str(), static_cast<int>(wide.size()), &extent);
    // Extents come back in tenths of a millimetre, so 235 becomes 23.5 mm.
    return static_cast<double>(extent.cx) / kUnitsPerMm;
  };
  const PaperDocument paper = LayOut(widthMm, sheet);
  // This undoes the mapping and font selection made for measuring.
  RestoreDC(measuring, saved);

  target_.SetDocumentName(ToWide(DocumentName()));
  bool printed = target_.BeginDocument(paper);
  // Printing stops at the first page that fails; later pages are not attempted.
  for (size_t page = 0; printed && page < paper.pages.size(); ++page) {
    HDC dc = target_.BeginPage();
    if (!dc) {
      printed = false;
      break;
    }
    const int before = SaveDC(dc);
    MapTenthsOfMm(dc, target_.PaperCorner(dc));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    SetTextAlign(dc, TA_TOP | TA_LEFT | TA_NOUPDATECP);
    for (const PaperText& text : paper.pages[page].texts) {
      SelectObject(dc, fonts.At(text.points));
      const std::wstring wide = ToWide(text.text);
      ExtTextOutW(dc, Units(text.xMm), Units(text.yMm), 0, nullptr, wide.c_str(), static_cast<UINT>(wide.size()),
                  nullptr);
    }
    DrawStrokes(dc, paper.pages[page]);
    RestoreDC(dc, before);
    printed = target_.EndPage();
  }
  // The document is ended only when every page succeeded; otherwise Close abandons it.
  if (printed) printed = target_.EndDocument();
  target_.Close();
  if (!printed) return {PrintOutcome::Kind::NotPrinted, kPrinterNotReadyMessage, {}};
  return {};
}

}  // namespace rc
