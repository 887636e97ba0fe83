// The text canvas's font: one fixed-pitch face, so that a column is one
// character, sized so that the widest screen fits the canvas.
#pragma once

#include <QFont>

#include "base/Platform.h"
#include "qt/QtText.h"
#include "views/CanvasFit.h"

namespace rc {

// The sunken border of the canvas, in pixels on each side; drawing starts inside it.
inline constexpr int kCanvasBorder = kCanvasBorderTwips / kTwipsPerPixel;

// The canvas font at a size in points, at the form's design size. "8 points"
// is the largest size at which the result table's 120 columns and the start
// list's 37 lines fit the canvas; larger sizes grow in proportion as far as a
// 110-column line still fits.
QFont CanvasFont(double points);
// The line pitch in pixels: at 8 points the start list's 37 lines share the
// whole height of the canvas; other sizes in proportion to the font.
double CanvasLinePixels(double points);
// Where the text's baseline lies below the top of its line, in pixels: the
// text stands in the middle of the line's height.
double CanvasBaseline(double points);

class QtCanvasMetrics : public CanvasMetrics {
 public:
  double TextHeight(const std::string& text, double points) override;
  double AverageCharWidth(double points) override;
};

}  // namespace rc
