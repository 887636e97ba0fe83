#include "views/SeasonTable.h"

#include <cmath>

#include "base/Numbers.h"

namespace rc {
namespace {

// Finish page: the value, its change (by how much, in percent, better or
// worse) and the mark where the result table has its name and test columns;
// the splits where it has them.
constexpr int kHistoryColumn = 13;
constexpr int kFinishColumn = 48, kChangeColumn = 58, kPercentColumn = 68, kTrendColumn = 76, kBestColumn = 84,
              kSplit1Column = 95, kSplitSpacing = 15;
constexpr int kSplit3Column = 37;
// A history's name up to the next column.
constexpr size_t kHistoryWidthFinish = kFinishColumn - kHistoryColumn - 1;
constexpr size_t kHistoryWidthSplits = kSplit3Column - kHistoryColumn - 1;

}  // namespace

std::string SeasonNumberText(double number) {
  if (number == std::floor(number) && std::fabs(number) < 1e9) return std::to_string(static_cast<long long>(number));
  return FormatSignedNumber(number).substr(number < 0 ? 0 : 1);
}

std::vector<GridText> SeasonScreenTexts(const Season& season, int splitPage, int firstRow, int lastRow,
                                        const std::string& athleteName, const std::string& testName) {
  std::vector<GridText> texts = {{0, 1, "ATH #"},
                                 {0, 7, SeasonNumberText(season.athlete)},
                                 {0, 16, athleteName.substr(0, 20)},
                                 {0, 37, "TEST ID"},
                                 {0, 45, SeasonNumberText(season.testId)},
                                 {0, 48, testName.substr(0, 25)},
                                 {1, 1, "DATE"},
                                 {1, kHistoryColumn, "HISTORY"}};
  const bool finishPage = splitPage == 1;
  if (finishPage) {
    texts.push_back({1, kFinishColumn, season.measure == SeasonMeasure::Times ? "FINISH" : "SCORE"});
    texts.push_back({1, kChangeColumn, "CHANGE"});
    texts.push_back({1, kPercentColumn, "%"});
    texts.push_back({1, kTrendColumn, "TREND"});
    texts.push_back({1, kBestColumn, "BEST"});
    texts.push_back({1, kSplit1Column, "SPLIT1"});
    texts.push_back({1, kSplit1Column + kSplitSpacing, "SPLIT2"});
  } else {
    for (int k = 3; k <= 8; ++k) texts.push_back({1, kSplit3Column + (k - 3) * kSplitSpacing, "SPLIT" + std::to_string(k)});
  }
  if (season.rows.empty()) {
    texts.push_back({kSeasonFirstRowLine, 1, "NO RESULTS"});
    return texts;
  }
  int line = kSeasonFirstRowLine;
  for (int r = firstRow; r <= lastRow; ++r, ++line) {
    if (r < 1 || r > static_cast<int>(season.rows.size())) continue;
    const SeasonRow& row = season.rows[static_cast<size_t>(r - 1)];
    texts.push_back({line, 1, FormatDate(row.when)});
    texts.push_back({line, kHistoryColumn, row.history.substr(0, finishPage ? kHistoryWidthFinish : kHistoryWidthSplits)});
    if (finishPage) {
      texts.push_back({line, kFinishColumn, row.cells[0]});
      texts.push_back({line, kChangeColumn, row.change});
      texts.push_back({line, kPercentColumn, row.changePercent});
      texts.push_back({line, kTrendColumn, TrendText(row.trend)});
      texts.push_back({line, kBestColumn, row.best ? "BEST" : ""});
      texts.push_back({line, kSplit1Column, row.cells[1]});
      texts.push_back({line, kSplit1Column + kSplitSpacing, row.cells[2]});
    } else {
      for (int k = 3; k <= 8; ++k) {
        texts.push_back({line, kSplit3Column + (k - 3) * kSplitSpacing, row.cells[static_cast<size_t>(k)]});
      }
    }
  }
  return texts;
}

}  // namespace rc
