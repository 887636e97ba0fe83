// Twips (1/1440 inch) to pixels at the screen's resolution, on a form shown
// at scale times its design size.
#pragma once

#include <cmath>

namespace rc {

inline constexpr int kTwipsPerInch = 1440;

// Edges are rounded, so boxes that meet on the design meet on screen.
inline int TwipsToPixels(int twips, int dpi, double scale) {
  return static_cast<int>(std::lround(twips * scale * dpi / kTwipsPerInch));
}

// A font's height in pixels for a size in points.
inline int PointsToPixels(double points, int dpi, double scale) {
  return static_cast<int>(std::lround(points * scale * dpi / 72.0));
}

}  // namespace rc
