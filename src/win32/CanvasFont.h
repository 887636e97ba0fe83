// The text canvas's font: one fixed-pitch face, so that a column is one
// character, sized as views/CanvasFit.h chooses. Everything here is in twips,
// the canvas's own unit; the painter maps twips to pixels.
#pragma once

#include <windows.h>

#include <string>

#include "base/Platform.h"
#include "views/CanvasFit.h"

namespace rc {

// The sizes at a canvas font size in points; CanvasFontSize::size is the
// font's em in twips.
const CanvasFontSize& CanvasFontAt(double points);
// The font for a device context mapped to twips.
HFONT CreateCanvasFont(const CanvasFontSize& size);
// The face chosen from those the machine has.
const std::wstring& CanvasFace();

class GdiCanvasMetrics : public CanvasMetrics {
 public:
  double TextHeight(const std::string& text, double points) override;
  double AverageCharWidth(double points) override;
};

// Maps dc so that one logical unit is one twip, at scale times the design size.
void MapTwips(HDC dc, int dpi, double scale);

}  // namespace rc
