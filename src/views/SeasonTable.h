// The season on the canvas: a heading, a table of the season's rows at fixed
// columns (one page of them, scrolled like every table) and the chart below.
#pragma once

#include <string>
#include <vector>

#include "views/SeasonRows.h"

namespace rc {

inline constexpr int kSeasonPageRows = 12;
inline constexpr int kSeasonFirstRowLine = 3;  // lines 0..2 hold the headings
inline constexpr int kSeasonChartLine = 16;    // the chart takes the canvas's lines 16..36
inline constexpr int kSeasonChartLines = 21;
inline constexpr int kSeasonChartColumns = 118;

struct GridText {
  int line = 0;    // canvas line, from 0
  int column = 1;  // canvas column, from 1
  std::string text;
};

// The athlete and the test as typed ("12", "7.5"): whole numbers without a fraction.
std::string SeasonNumberText(double number);

// The headings, and rows firstRow..lastRow (1-based) on lines 3 onward.
// Finish page: DATE, HISTORY, FINISH (SCORE for amounts), CHANGE, % (of the
// result before), TREND (BETTER or WORSE for the kind of test), BEST, SPLIT1,
// SPLIT2. Split page: DATE, HISTORY, SPLIT3 .. SPLIT8.
std::vector<GridText> SeasonScreenTexts(const Season& season, int splitPage, int firstRow, int lastRow,
                                        const std::string& athleteName, const std::string& testName);

}  // namespace rc
