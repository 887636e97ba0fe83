// The captions of labels and buttons, laid out as views/CaptionFit.h does for
// every front end: in the face Windows has, at the largest size up to the
// design's at which the caption stands whole inside its box.
#pragma once

#include <windows.h>

#include <string>

#include "shell/Controls.h"
#include "views/CaptionFit.h"

namespace rc {

class CaptionFont {
 public:
  CaptionFont() = default;
  ~CaptionFont();
  CaptionFont(const CaptionFont&) = delete;
  CaptionFont& operator=(const CaptionFont&) = delete;

  // Lays text out in a box of width x height pixels, for the design's font at
  // dpi and scale; a button's caption (wrap false) keeps to one line.
  void Fit(const FontSpec& design, const std::string& text, int width, int height, int dpi, double scale,
           bool wrap);
  const CaptionLayout& Layout() const { return layout_; }
  HFONT Font() const { return font_; }

 private:
  CaptionLayout layout_;
  HFONT font_ = nullptr;
};

// Draws the laid-out caption in box: from its top-left corner, or (centred)
// in its middle both ways, the ink standing in the middle of the height.
void DrawCaption(HDC dc, const RECT& box, const CaptionFont& caption, bool centred);

// How far a button's caption keeps from its frame, on each side, in pixels.
inline constexpr int kButtonCaptionMargin = 3;

}  // namespace rc
