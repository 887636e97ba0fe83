// Which rows a scroll position puts in view, for the three page sizes the
// screens use.
#include <gtest/gtest.h>

#include "views/SeasonTable.h"
#include "views/VisibleRows.h"

namespace rc::test {
namespace {

TEST(VisibleRows, RangeAndScrollBarForEachPageSize) {
  struct Case {
    int rows, page, value;
    bool keepNewest;
    int first, last, scrollMax, scrollValue;
  } cases[] = {
      // A result table: 31 rows to a page.
      {0, kResultPageRows, 0, false, 1, 0, 0, 0},      // headings only
      {31, kResultPageRows, 0, false, 1, 31, 0, 0},    // exactly one page: no scrolling
      {31, kResultPageRows, 5, false, 1, 31, 0, 0},    // a value left from a longer table
      {40, kResultPageRows, 9, false, 10, 40, 9, 9},   // the last page
      {40, kResultPageRows, 5, false, 6, 36, 9, 5},
      {40, kResultPageRows, 30, false, 10, 40, 9, 9},  // held to the maximum
      {40, kResultPageRows, -3, false, 1, 31, 9, 0},
      {35, kResultPageRows, 29, false, 5, 35, 4, 4},   // a table shorter than the last one drawn
      {10, kResultPageRows, 29, false, 1, 10, 0, 0},
      {40, kResultPageRows, 2, true, 10, 40, 9, 9},    // the newest kept in view whatever the bar says
      {40, kResultPageRows, 0, true, 10, 40, 9, 9},
      {10, kResultPageRows, 0, true, 1, 10, 0, 0},
      {199, kResultPageRows, 199, false, 169, 199, 168, 168},
      // The start list: 37 lines to a page.
      {36, kStartListPageLines, 1, false, 1, 36, 0, 0},
      {37, kStartListPageLines, 1, false, 1, 37, 0, 0},
      {38, kStartListPageLines, 1, false, 2, 38, 1, 1},
      {214, kStartListPageLines, 214, false, 178, 214, 177, 177},
      // The season: 12 rows to a page.
      {15, kSeasonPageRows, 15, false, 4, 15, 3, 3},
      {15, kSeasonPageRows, 0, false, 1, 12, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rows << " rows, page " << c.page << ", value " << c.value
                                    << (c.keepNewest ? ", newest kept" : ""));
    const VisibleRows v = VisibleRowsFor(c.rows, c.page, c.value, c.keepNewest);
    EXPECT_EQ(v.first, c.first);
    EXPECT_EQ(v.last, c.last);
    EXPECT_EQ(v.scrollMax, c.scrollMax);
    EXPECT_EQ(v.scrollValue, c.scrollValue);
  }
}

}  // namespace
}  // namespace rc::test
