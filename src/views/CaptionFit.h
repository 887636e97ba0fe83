// A caption laid out in its box as every front end draws it: wrapped at
// blanks, top-left, with lines as tall as the letters' ink (not the face's
// generous line spacing, so that a 12-point caption fits a 17-pixel label and
// two lines a 33-pixel one), at the largest size from the one asked for down
// at which every line stands whole inside the box.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace rc {

// The letters whose ink decides a line's height: the tallest and the deepest.
inline constexpr const char* kCaptionInkSample = "Abdfhklgjpqy";

// One size of a caption's face as the front end measures it, in pixels.
struct CaptionFace {
  double inkAbove;  // how far kCaptionInkSample's ink reaches above the baseline
  double inkBelow;  // how far below it
  std::function<double(const std::string&)> width;  // a text's advance (Windows-1252)
};

struct CaptionLayout {
  double size = 0;  // the size to draw at, in the unit the caller asked in
  std::vector<std::string> lines;
  double firstBaseline = 0;  // pixels below the box's top
  double lineHeight = 0;
  // The ink of the lines laid out: from the top of the first to the bottom of
  // the last, and the widest line.
  double inkTop = 0, inkBottom = 0, widest = 0;
  bool fits = false;  // false: even the smallest size tried overflows the box
};

// width and height: the box in pixels; wanted: the caption's size, in any
// unit face() takes. wrap false keeps the caption on one line (a button's).
// Sizes below half of wanted are not tried: the smallest one is then laid out.
CaptionLayout FitCaption(const std::string& text, double width, double height, double wanted,
                         const std::function<CaptionFace(double size)>& face, bool wrap = true);

// The caption broken at blanks into lines no wider than width; a word wider
// than a line stands alone. Line breaks in the text are kept.
std::vector<std::string> WrapCaption(const std::string& text, double width,
                                     const std::function<double(const std::string&)>& measure);

}  // namespace rc
