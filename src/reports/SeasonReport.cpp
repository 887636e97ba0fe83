/*
 * Builds the season printout as lines of millimetre-placed texts plus a chart. The lines are the
 * heading block, a line naming the athlete and the test, the finish-page or split-page column
 * headings, one line per season row (or "NO RESULTS"), and a closing blank. The chart is drawn to
 * a fixed size and set 20 mm from the printable area's left. Every row of the season is listed,
 * with no cap.
 */
#include "reports/SeasonReport.h"

#include "views/SeasonChart.h"
#include "views/SeasonTable.h"

namespace rc {
namespace {

// The chart runs from 20 mm to 190 mm.
constexpr double kChartLeftMm = 20, kChartWidthMm = 170, kChartHeightMm = 81;
// The chart's texts stand on a grid of the report font's line and digit.
constexpr double kChartLineMm = 4.5, kChartCharMm = 2.2;

// Columns in millimetres; the finish page's value, change and mark take the
// place of the result report's name and test columns.
constexpr double kDateMm = 20, kHistoryMm = 42, kFinishMm = 105, kChangeMm = 120, kPercentMm = 134, kTrendMm = 147,
                 kBestMm = 160, kSplit1Mm = 170, kSplit2Mm = 184, kSplit3Mm = 85, kSplitSpacingMm = 20;

}  // namespace

SeasonPrintout SeasonReport(const ReportHeading& heading, const Season& season, int splitPage,
                            const std::string& athleteName, const std::string& testName) {
  SeasonPrintout out;
  out.lines = HeadingBlock(heading, 20);
  out.lines.push_back({{20, "Season  ATH # " + SeasonNumberText(season.athlete) + " " + athleteName + "    TEST ID " +
                                SeasonNumberText(season.testId) + " " + testName}});
  const std::string blank = "         ";
  for (int i = 0; i < 3; ++i) out.lines.push_back({{0, blank}});
  const bool finishPage = splitPage == 1;
  if (finishPage) {
    out.lines.push_back({{kDateMm, "DATE"},
                         {kHistoryMm, "HISTORY"},
                         {kFinishMm, season.measure == SeasonMeasure::Times ? "FINISH" : "SCORE"},
                         {kChangeMm, "CHANGE"},
                         {kPercentMm, "%"},
                         {kTrendMm, "TREND"},
                         {kBestMm, "BEST"},
                         {kSplit1Mm, "SPLIT1"},
                         {kSplit2Mm, "SPLIT2"}});
  } else {
    ReportLine headings = {{kDateMm, "DATE"}, {kHistoryMm, "HISTORY"}};
    // The headings run SPLIT3 at 85 mm through SPLIT8 at 185 mm, 20 mm apart.
    for (int k = 3; k <= 8; ++k) headings.push_back({kSplit3Mm + kSplitSpacingMm * (k - 3), "SPLIT" + std::to_string(k)});
    out.lines.push_back(std::move(headings));
  }
  out.lines.push_back({{0, blank}});
  // An empty season still shows one line under the headings.
  if (season.rows.empty()) out.lines.push_back({{kDateMm, "NO RESULTS"}});
  for (const SeasonRow& row : season.rows) {
    ReportLine line = {{kDateMm, FormatDate(row.when)}, {kHistoryMm, row.history}};
    if (finishPage) {
      line.insert(line.end(), {{kFinishMm, row.cells[0]},
                               {kChangeMm, row.change},
                               {kPercentMm, row.changePercent},
                               {kTrendMm, TrendText(row.trend)},
                               {kBestMm, row.best ? "BEST" : ""},
                               {kSplit1Mm, row.cells[1]},
                               {kSplit2Mm, row.cells[2]}});
    } else {
      // Cells 3 to 8 fill the split columns, with cell k at 85 + 20 × (k − 3) mm.
      for (size_t k = 3; k <= 8; ++k) line.push_back({kSplit3Mm + kSplitSpacingMm * static_cast<double>(k - 3), row.cells[k]});
    }
    out.lines.push_back(std::move(line));
  }
  out.lines.push_back({{0, blank}});
  // Only x is set after drawing; the chart's height and width come from the sizes passed in.
  out.chart = SeasonChart(season, kChartWidthMm, kChartHeightMm, kChartLineMm, kChartCharMm);
  out.chart.x = kChartLeftMm;
  return out;
}

}  // namespace rc
