#include "win32/CanvasFont.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "shell/ScreenBoxes.h"
#include "win32/ControlLook.h"

namespace rc {
namespace {

constexpr int kPixelTwips = 15;
// Ems in whole pixels' twips, from 24 pixels down to 6.
constexpr CanvasUnits kTwipUnits{1.0, kPixelTwips, 6 * kPixelTwips, 24 * kPixelTwips};

// A screen context mapped to twips at the design size, for measuring.
class MeasuringDc {
 public:
  MeasuringDc() : dc_(GetDC(nullptr)) {
    SaveDC(dc_);
    MapTwips(dc_, GetDeviceCaps(dc_, LOGPIXELSY), 1.0);
  }
  ~MeasuringDc() {
    RestoreDC(dc_, -1);
    ReleaseDC(nullptr, dc_);
  }
  MeasuringDc(const MeasuringDc&) = delete;
  MeasuringDc& operator=(const MeasuringDc&) = delete;
  HDC Get() const { return dc_; }

 private:
  HDC dc_;
};

CanvasFaceMeasure Measure(int emTwips) {
  MeasuringDc dc;
  HFONT font = CreateCanvasFont({emTwips, 0, 0, 0});
  HGDIOBJ old = SelectObject(dc.Get(), font);
  // The face's own ascender and descender, as typesetting uses them; the
  // cell's height (tmHeight) of some faces leaves room for stacked accents.
  CanvasFaceMeasure m{};
  // The metrics come with the face's names after them, in one block.
  const UINT size = GetOutlineTextMetricsW(dc.Get(), 0, nullptr);
  std::vector<char> block(std::max<size_t>(size, sizeof(OUTLINETEXTMETRICW)));
  auto* outline = reinterpret_cast<OUTLINETEXTMETRICW*>(block.data());
  if (size > 0 && GetOutlineTextMetricsW(dc.Get(), size, outline)) {
    m.ascent = outline->otmAscent;
    m.height = outline->otmAscent - outline->otmDescent;
  } else {
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc.Get(), &metrics);
    m.ascent = metrics.tmAscent;
    m.height = metrics.tmHeight;
  }
  // A long run averages out any rounding of single advances.
  const std::wstring run(100, L'0');
  SIZE extent{};
  GetTextExtentPoint32W(dc.Get(), run.c_str(), static_cast<int>(run.size()), &extent);
  SelectObject(dc.Get(), old);
  DeleteObject(font);
  m.charWidth = extent.cx / 100.0;
  return m;
}

CanvasFit& Fit() {
  static CanvasFit fit(Measure, kTwipUnits);  // the window's thread only
  return fit;
}

}  // namespace

void MapTwips(HDC dc, int dpi, double scale) {
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowExtEx(dc, kTwipsPerInch, kTwipsPerInch, nullptr);
  const int device = static_cast<int>(std::lround(dpi * scale));
  SetViewportExtEx(dc, device, device, nullptr);
}

const std::wstring& CanvasFace() {
  // A narrow face lets 120 columns fit at a readable size: the condensed face
  // of the printed reports, then the fixed-pitch faces Windows ships.
  static const std::wstring face = [] {
    std::wstring chosen = L"Courier New";
    for (const wchar_t* candidate :
         {L"League Mono Condensed", L"Inconsolata", L"Consolas", L"Lucida Console", L"DejaVu Sans Mono"}) {
      if (MachineHasFace(candidate)) {
        chosen = candidate;
        break;
      }
    }
    return chosen;
  }();
  return face;
}

HFONT CreateCanvasFont(const CanvasFontSize& size) {
  LOGFONTW font{};
  font.lfHeight = -size.size;
  font.lfWeight = FW_NORMAL;
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfOutPrecision = OUT_TT_PRECIS;  // an outline face: it scales with the window
  font.lfQuality = CLEARTYPE_QUALITY;
  font.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
  wcsncpy(font.lfFaceName, CanvasFace().c_str(), LF_FACESIZE - 1);
  return CreateFontIndirectW(&font);
}

const CanvasFontSize& CanvasFontAt(double points) { return Fit().At(points); }

double GdiCanvasMetrics::TextHeight(const std::string&, double points) { return CanvasFontAt(points).line; }

double GdiCanvasMetrics::AverageCharWidth(double points) { return CanvasFontAt(points).charWidth; }

}  // namespace rc
