// The design's twips on screen, the same in every front end: at the screen's
// dots per inch and the form's scale, every edge rounded on its own, so that
// boxes that meet on the design meet on screen.
#pragma once

#include "shell/Controls.h"

namespace rc {

inline constexpr int kTwipsPerInch = 1440;
// The resolution the design's pixels are counted at: 15 twips a pixel.
inline constexpr int kDesignDpi = 96;

int TwipsToPixels(int twips, int dpi, double scale);

struct PixelBox {
  int left = 0, top = 0, width = 0, height = 0;
};

// A control's box within the window's inside, in pixels.
PixelBox ScreenBox(const ControlGeometry& box, int dpi, double scale);

}  // namespace rc
