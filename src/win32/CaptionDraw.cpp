#include "win32/CaptionDraw.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "win32/ControlLook.h"
#include "win32/WideText.h"

namespace rc {
namespace {

// How far the ink of kCaptionInkSample reaches above and below the baseline
// in the font selected into dc.
void MeasureInk(HDC dc, double& above, double& below) {
  const MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
  above = below = 0;
  bool outline = false;
  for (const char letter : std::string(kCaptionInkSample)) {
    GLYPHMETRICS glyph{};
    if (GetGlyphOutlineW(dc, static_cast<UINT>(letter), GGO_METRICS, &glyph, 0, nullptr, &identity) == GDI_ERROR) {
      continue;
    }
    outline = true;
    above = std::max(above, static_cast<double>(glyph.gmptGlyphOrigin.y));
    below = std::max(below, static_cast<double>(glyph.gmBlackBoxY) - glyph.gmptGlyphOrigin.y);
  }
  if (!outline) {
    // A face without outlines: its cell is all there is to go by.
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    above = metrics.tmAscent - metrics.tmInternalLeading;
    below = metrics.tmDescent;
  }
}

}  // namespace

CaptionFont::~CaptionFont() {
  if (font_) DeleteObject(font_);
}

void CaptionFont::Fit(const FontSpec& design, const std::string& text, int width, int height, int dpi, double scale,
                      bool wrap) {
  HDC dc = GetDC(nullptr);
  const auto face = [&](double pixels) {
    HFONT font = CreateControlFont(design, pixels, dpi, scale);
    HGDIOBJ old = SelectObject(dc, font);
    CaptionFace measured{};
    MeasureInk(dc, measured.inkAbove, measured.inkBelow);
    SelectObject(dc, old);
    measured.width = [dc, font](const std::string& line) {
      HGDIOBJ previous = SelectObject(dc, font);
      const std::wstring wide = ToWide(line);
      SIZE extent{};
      GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &extent);
      SelectObject(dc, previous);
      return static_cast<double>(extent.cx);
    };
    return std::make_pair(font, measured);
  };
  // Each size tried keeps its font until the layout is chosen.
  std::vector<HFONT> tried;
  layout_ = FitCaption(text, width, height, ControlFontPixels(design, dpi, scale), [&](double pixels) {
    auto [font, measured] = face(pixels);
    tried.push_back(font);
    return measured;
  }, wrap);
  ReleaseDC(nullptr, dc);
  // The size laid out last is the one chosen.
  if (font_) DeleteObject(font_);
  font_ = tried.back();
  tried.pop_back();
  for (HFONT font : tried) DeleteObject(font);
}

void DrawCaption(HDC dc, const RECT& box, const CaptionFont& caption, bool centred) {
  const CaptionLayout& layout = caption.Layout();
  HGDIOBJ old = SelectObject(dc, caption.Font());
  SetBkMode(dc, TRANSPARENT);
  const UINT align = SetTextAlign(dc, TA_BASELINE | (centred ? TA_CENTER : TA_LEFT) | TA_NOUPDATECP);
  double baseline = box.top + layout.firstBaseline;
  if (centred) {
    // The ink of all lines in the middle of the box's height.
    const double ink = layout.inkBottom - layout.inkTop;
    baseline += std::floor((box.bottom - box.top - ink) / 2) - layout.inkTop;
  }
  const int x = centred ? (box.left + box.right) / 2 : box.left;
  for (const std::string& line : layout.lines) {
    const std::wstring wide = ToWide(line);
    TextOutW(dc, x, static_cast<int>(std::lround(baseline)), wide.c_str(), static_cast<int>(wide.size()));
    baseline += layout.lineHeight;
  }
  SetTextAlign(dc, align);
  SelectObject(dc, old);
}

}  // namespace rc
