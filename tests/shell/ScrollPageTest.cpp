// The scroll bar knows the page the canvas shows, so that Page Up and Page
// Down move by it and its thumb is that share of the content: 37 lines of a
// start list, 31 rows of a result table.
#include <gtest/gtest.h>

#include "support/Coach.h"

namespace rc::test {
namespace {

TEST(ScrollPage, ThePageIsTheScreensRowsOnEveryScreen) {
  Coach c;
  ScrollBar& bar = c.form.VScroll1;
  int notices = 0;
  bar.onChanged = [&](Control&) { ++notices; };
  c.Press(c.form.Command_TestZozezov);
  EXPECT_EQ(bar.LargeChange(), 31);
  EXPECT_GT(notices, 0);  // a window hears of it
  c.Press(c.form.Command_StartList);
  EXPECT_EQ(bar.LargeChange(), 37);
  c.Press(c.form.Command_Finish);  // no page of results over the start list
  EXPECT_EQ(bar.LargeChange(), 37);
  c.Press(c.form.Command_TestZozezov);
  EXPECT_EQ(bar.LargeChange(), 31);
}

}  // namespace
}  // namespace rc::test
