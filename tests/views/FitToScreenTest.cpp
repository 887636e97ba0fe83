// Where the window opens on a screen, and at which size its form is drawn.
#include <gtest/gtest.h>

#include "views/WindowFit.h"

namespace rc::test {
namespace {

constexpr Extent kDesign{1119, 675};
constexpr Extent kFrame{16, 40};

TEST(WindowFit, OpensAtTheLargestSizeThatFitsInTheMiddleOfTheFreeArea) {
  struct Case {
    const char* what;
    ScreenArea free;
    double scale;
    Extent client;
    int left, top;
  } cases[] = {
      {"a desktop: the design size, in the middle", {0, 0, 1920, 1040}, 1.0, {1119, 675}, 392, 162},
      {"a laptop at 125 %: the height decides", {0, 0, 1093, 584}, 544.0 / 675, {901, 544}, 88, 0},
      {"a narrow screen: the width decides, the height rounded down", {100, 20, 800, 900}, 784.0 / 1119, {784, 472}, 100, 214},
      {"a tiny screen: never below the smallest scale", {0, 0, 300, 200}, 447.0 / 1119, {447, 270}, 0, 0},
  };
  for (const Case& c : cases) {
    const WindowPlacement placement = FitWindowToScreen(kDesign, kFrame, c.free);
    EXPECT_NEAR(placement.scale, c.scale, 0.002) << c.what;
    EXPECT_EQ(placement.client.width, c.client.width) << c.what;
    EXPECT_EQ(placement.client.height, c.client.height) << c.what;
    EXPECT_EQ(placement.left, c.left) << c.what;
    EXPECT_EQ(placement.top, c.top) << c.what;
  }
}

TEST(WindowFit, ASizeOfTheUsersLeavesTheRestEmpty) {
  EXPECT_DOUBLE_EQ(FormScaleFor({560, 338}, kDesign), 560.0 / 1119);
  EXPECT_DOUBLE_EQ(FormScaleFor({900, 675}, kDesign), 900.0 / 1119);   // wider than tall: the width decides
  EXPECT_DOUBLE_EQ(FormScaleFor({1119, 500}, kDesign), 500.0 / 675);  // the height decides
  EXPECT_DOUBLE_EQ(FormScaleFor({1350, 810}, kDesign), 810.0 / 675);  // larger, by the user's hand
  const Extent smallest = SmallestClient(kDesign);
  EXPECT_EQ(smallest.width, 448);
  EXPECT_EQ(smallest.height, 270);
}

}  // namespace
}  // namespace rc::test
