// The wheel and the touchpad over the canvas: how many rows a turn moves.
#include <gtest/gtest.h>

#include <vector>

#include "views/WheelScroll.h"

namespace rc::test {
namespace {

TEST(WheelScroll, ANotchMovesTheSystemsLinesAwayUpTowardsDown) {
  struct Case {
    const char* what;
    int delta, lines, page, rows;
  } cases[] = {
      {"a notch away from the user", 120, 3, 37, -3},
      {"a notch towards", -120, 3, 37, 3},
      {"two notches at once", -240, 3, 31, 6},
      {"one line a notch", -120, 1, 31, 1},
      {"a page a notch, as the system may be set", -120, -1, 31, 31},
      {"more lines than a page: a page", 120, 50, 37, -37},
      {"no scrolling set", -120, 0, 37, 0},
  };
  for (const Case& c : cases) {
    WheelScroll wheel;
    EXPECT_EQ(wheel.Rows(c.delta, c.lines, c.page), c.rows) << c.what;
  }
}

TEST(WheelScroll, SmallTouchpadTurnsAddUpAndATurnBackForgetsThem) {
  WheelScroll wheel;
  std::vector<int> rows;
  for (int i = 0; i < 5; ++i) rows.push_back(wheel.Rows(-24, 3, 37));  // a fifth of a notch each
  EXPECT_EQ(rows, (std::vector<int>{0, 1, 0, 1, 1}));
  EXPECT_EQ(wheel.Rows(-30, 3, 37), 0);  // three quarters of a row
  EXPECT_EQ(wheel.Rows(30, 3, 37), 0);   // back: what was left over does not count
  EXPECT_EQ(wheel.Rows(10, 3, 37), -1);  // so the way back moves a row after a whole row's turn
}

TEST(WheelScroll, TheValueStaysWithinTheBar) {
  EXPECT_EQ(ScrolledValue(2, -3, 0, 9), 0);
  EXPECT_EQ(ScrolledValue(8, 3, 0, 9), 9);
  EXPECT_EQ(ScrolledValue(4, 3, 0, 9), 7);
  EXPECT_EQ(ScrolledValue(0, 3, 0, 0), 0);  // nothing to scroll
}

}  // namespace
}  // namespace rc::test
