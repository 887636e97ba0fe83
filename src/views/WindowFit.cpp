#include "views/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace rc {

WindowPlacement FitWindowToScreen(Extent design, Extent frame, ScreenArea free) {
  const double room = std::min(static_cast<double>(free.width - frame.width) / design.width,
                               static_cast<double>(free.height - frame.height) / design.height);
  WindowPlacement placement;
  placement.scale = std::max(std::min(1.0, room), kSmallestFormScale);
  // The size rounded down, so that it never asks for more than the screen
  // has; a size the scale was taken from comes out whole on every processor.
  constexpr double kWhole = 1e-6;
  placement.client = {static_cast<int>(design.width * placement.scale + kWhole),
                      static_cast<int>(design.height * placement.scale + kWhole)};
  const int outerWidth = placement.client.width + frame.width, outerHeight = placement.client.height + frame.height;
  placement.left = free.left + std::max(0, (free.width - outerWidth) / 2);
  placement.top = free.top + std::max(0, (free.height - outerHeight) / 2);
  placement.scale = FormScaleFor(placement.client, design);
  return placement;
}

double FormScaleFor(Extent client, Extent design) {
  return std::min(static_cast<double>(client.width) / design.width,
                  static_cast<double>(client.height) / design.height);
}

Extent SmallestClient(Extent design) {
  return {static_cast<int>(std::lround(design.width * kSmallestFormScale)),
          static_cast<int>(std::lround(design.height * kSmallestFormScale))};
}

}  // namespace rc
