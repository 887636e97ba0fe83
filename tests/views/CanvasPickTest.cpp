// A click on the canvas: the text line under the pointer, and the result row
// or start-list athlete drawn on that line.
#include <gtest/gtest.h>

#include <optional>

#include "views/CanvasPick.h"
#include "views/VisibleRows.h"

namespace rc::test {
namespace {

constexpr double kLine = 180.0;  // twips

// A click `offset` twips below the top of text line `line`; the canvas reports
// it 5 twips lower than the text grid.
double ClickY(double line, double offset = 0) { return line * kLine + offset + 5; }

TEST(CanvasPick, LineUnderTheClickLowerHalvesCountAsTheNextLine) {
  struct Case {
    double y;
    std::optional<int> line;
  } cases[] = {
      {ClickY(6, 89), 6},   {ClickY(6.5), 6},  // an exact half goes to the even line
      {ClickY(6, 91), 7},                      // the lower half counts as the next line
      {ClickY(7.5), 8},     {ClickY(3.5), 4},  {ClickY(0), 0},
      {3, 0},                                  // within the first 5 twips: no correction
      {ClickY(36, 90), 36}, {ClickY(36, 91), std::nullopt},  // the canvas ends at line 36
      {-100, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(CanvasLineAt(c.y, kLine), c.line) << c.y;
  EXPECT_EQ(CanvasLineAt(ClickY(6), 0), std::nullopt) << "no lines at all";
}

TEST(CanvasPick, ResultRowOnlyOnALineThatShowsOne) {
  const VisibleRows rows20To50 = VisibleRowsFor(60, kResultPageRows, 19, false);
  const VisibleRows lastPageOf199 = VisibleRowsFor(199, kResultPageRows, 168, false);
  const VisibleRows wholePage = VisibleRowsFor(40, kResultPageRows, 0, false);
  struct Case {
    int line;
    const VisibleRows* visible;
    int rowCount;
    std::optional<int> row;
  } cases[] = {
      {3, &rows20To50, 60, std::nullopt},  // the headings
      {4, &rows20To50, 60, 20},
      {6, &rows20To50, 60, 22},
      {34, &rows20To50, 60, 50},  // the last row drawn
      {35, &rows20To50, 60, std::nullopt},
      {34, &lastPageOf199, 199, 199},
      {35, &lastPageOf199, 199, std::nullopt},  // row 200: past the table
      {14, &wholePage, 10, std::nullopt},       // the table shrank below the rows in view
      {13, &wholePage, 10, 10},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ResultRowOnLine(c.line, *c.visible, c.rowCount), c.row) << "line " << c.line << " of rows "
                                                                       << c.visible->first << ".." << c.visible->last;
  }
}

AthleteRow Named(const std::string& number) { return {number, "N" + number, "", "", "", "", ""}; }

// The start list's 14 fixed lines (group, date, test names, blanks) come first,
// then one line per listed athlete in number order.
TEST(CanvasPick, AthleteOnLineCountsListedAthletesFromTheTop) {
  AthleteTableType few{};
  few[3] = Named("3");
  few[9] = Named("9");
  few[5] = Named("250");  // not listed
  AthleteTableType withZero = few;
  withZero[0] = Named("0");
  AthleteTableType many{};
  for (int a = 1; a <= 50; ++a) many[static_cast<size_t>(a)] = Named(std::to_string(a));
  const VisibleRows fewInView = VisibleRowsFor(16, kStartListPageLines, 0, false);
  const VisibleRows withZeroInView = VisibleRowsFor(17, kStartListPageLines, 0, false);
  const VisibleRows manyScrolled = VisibleRowsFor(64, kStartListPageLines, 10, false);  // lines 11..47
  struct Case {
    int line;
    const AthleteTableType* athletes;
    const VisibleRows* visible;
    std::optional<int> athlete;
  } cases[] = {
      {12, &few, &fewInView, std::nullopt},  // a test name
      {13, &few, &fewInView, std::nullopt},  // the blank line above the athletes
      {14, &few, &fewInView, 3},
      {15, &few, &fewInView, 9},
      {16, &few, &fewInView, std::nullopt},  // below the last athlete
      {13, &withZero, &withZeroInView, std::nullopt},
      {14, &withZero, &withZeroInView, 0},
      {15, &withZero, &withZeroInView, 3},
      {3, &many, &manyScrolled, std::nullopt},  // still a fixed line, scrolled up
      {4, &many, &manyScrolled, 1},
      {36, &many, &manyScrolled, 33},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AthleteOnLine(c.line, *c.visible, *c.athletes), c.athlete) << "line " << c.line;
  }
}

}  // namespace
}  // namespace rc::test
