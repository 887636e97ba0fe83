#include "shell/ScreenBoxes.h"

#include <cmath>

namespace rc {

int TwipsToPixels(int twips, int dpi, double scale) {
  return static_cast<int>(std::lround(twips * scale * dpi / kTwipsPerInch));
}

PixelBox ScreenBox(const ControlGeometry& box, int dpi, double scale) {
  const int left = TwipsToPixels(box.left, dpi, scale), top = TwipsToPixels(box.top, dpi, scale);
  return {left, top, TwipsToPixels(box.left + box.width, dpi, scale) - left,
          TwipsToPixels(box.top + box.height, dpi, scale) - top};
}

}  // namespace rc
