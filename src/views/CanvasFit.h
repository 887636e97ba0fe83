// The text canvas's font, chosen the same way by every front end from what
// its face measures there: "8 points" is the largest size at which the result
// table's 120 columns and the start list's 37 lines fit inside the canvas;
// other sizes grow in proportion as far as a 110-column line still fits. The
// line pitch and the baseline follow from the size.
#pragma once

#include <functional>
#include <map>

namespace rc {

// Picture1's design size and its sunken border (2 pixels at 96 dots per
// inch), in twips: the font is chosen before the form that owns the canvas exists.
inline constexpr int kCanvasWidthTwips = 9135;
inline constexpr int kCanvasHeightTwips = 7335;
inline constexpr int kCanvasBorderTwips = 30;

// One size of the canvas face as the front end measures it, in its own unit.
struct CanvasFaceMeasure {
  double ascent;     // from the top of the letters to the baseline
  double height;     // from the face's ascender to its descender
  double charWidth;  // one column: a long run of digits' advance, divided by its length
};

// The front end's units: sizes are whole steps (a pixel, or the twips of a
// pixel); measures are in units of which perTwip make a twip.
struct CanvasUnits {
  double perTwip;
  int step;
  int smallest;  // the smallest size tried
  int largest;   // where the search for the base size starts
};

struct CanvasFontSize {
  int size;         // the face's size, in the front end's size steps
  double line;      // the line pitch
  double charWidth; // one column
  double baseline;  // below the top of a line: the text stands in its middle
};

class CanvasFit {
 public:
  using Measure = std::function<CanvasFaceMeasure(int size)>;
  CanvasFit(Measure measure, CanvasUnits units);

  // The size at a canvas font size in points (kept once chosen).
  const CanvasFontSize& At(double points);
  // The size that is "8 points".
  int BaseSize();

 private:
  bool Fits(int size, int columns);

  Measure measure_;
  CanvasUnits units_;
  double insideWidth_, insideHeight_;
  int base_ = 0;
  std::map<double, CanvasFontSize> chosen_;
};

}  // namespace rc
