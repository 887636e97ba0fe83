// The text canvas's font: one fixed-pitch face, so that a column is one
// character, sized so that the widest screen fits the canvas. Everything here
// is in twips, the canvas's own unit; the painter maps twips to pixels.
#pragma once

#include <windows.h>

#include <map>
#include <string>

#include "base/Platform.h"

namespace rc {

struct CanvasFontSize {
  int emTwips;           // the font's size (its em), asked for in twips
  double lineTwips;      // the line pitch
  double charTwips;      // the width of one column
  double baselineTwips;  // where a text's baseline lies below the top of its line
};

// The sizes at a canvas font size in points: "8 points" is the largest at
// which the result table's 120 columns and the start list's 37 lines fit the
// canvas; other sizes grow in proportion as far as a 110-column line fits.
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
