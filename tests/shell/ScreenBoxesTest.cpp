// Twips on screen: every edge rounded on its own, so neighbours stay neighbours.
#include <gtest/gtest.h>

#include "shell/ScreenBoxes.h"

namespace rc::test {
namespace {

TEST(ScreenBoxes, EdgesAreRoundedSoNeighboursMeet) {
  struct Case {
    const char* what;
    ControlGeometry box;
    int dpi;
    double scale;
    PixelBox pixels;
  } cases[] = {
      {"the design at 96 dots per inch: 15 twips a pixel", {9960, 1320, 1395, 255}, 96, 1.0, {664, 88, 93, 17}},
      {"at 144, half again as large", {9960, 1320, 1395, 255}, 144, 1.0, {996, 132, 140, 26}},
      {"scaled to 85 %: each edge rounds on its own", {240, 360, 6555, 375}, 96, 0.85, {14, 20, 371, 22}},
      {"at 120 and 70 %", {11520, 8160, 2535, 315}, 120, 0.7, {672, 476, 148, 18}},
  };
  for (const Case& c : cases) {
    const PixelBox box = ScreenBox(c.box, c.dpi, c.scale);
    EXPECT_EQ(box.left, c.pixels.left) << c.what;
    EXPECT_EQ(box.top, c.pixels.top) << c.what;
    EXPECT_EQ(box.width, c.pixels.width) << c.what;
    EXPECT_EQ(box.height, c.pixels.height) << c.what;
  }
  // Two boxes that meet on the design meet on screen at any scale.
  for (double scale : {0.4, 0.55, 0.85, 1.0, 1.3}) {
    const PixelBox above = ScreenBox({9960, 1320, 1395, 255}, 120, scale);
    const PixelBox below = ScreenBox({9960, 1575, 1395, 255}, 120, scale);
    EXPECT_EQ(above.top + above.height, below.top) << scale;
  }
}

}  // namespace
}  // namespace rc::test
