// One athlete's results in one test across every history of the group: the
// season, oldest first, with the change from one result to the next and the
// best marked, and the group's average in that test in each history. Made
// from histories already read; it reads and writes nothing.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Platform.h"
#include "base/Tables.h"

namespace rc {

// One history as the season reads it: its file name, when it was stored,
// and its rows in the order of the file.
struct SeasonHistory {
  std::string name;
  LocalDateTime when;
  std::vector<RowValues> rows;
};

// What the season's values are: times (lower is better) or amounts (higher is better).
enum class SeasonMeasure { Times, Amounts };

// A change from the result before, for the kind of test: a faster time or a
// higher amount is better.
enum class Trend { None, Better, Worse, Same };

struct SeasonRow {
  std::string history;  // the file it comes from
  LocalDateTime when;   // when that history was stored
  std::array<int16_t, 6> keys{};
  std::array<int32_t, 9> values{};
  std::array<std::string, 9> cells;  // as the result table shows them: finish or amount, splits 1..8
  // Of the season's measure: a score typed under a timed test's ID is listed
  // but neither compared nor charted.
  bool measured = false;
  std::string change;         // from the measured result before: "+0.250", "-3"; empty for the first
  std::string changePercent;  // the change as a share of the result before: "+2.1%"; empty for the first
  Trend trend = Trend::None;
  std::optional<double> changeBy;        // the change in the season's unit (seconds, or the amount)
  std::optional<double> changeFraction;  // the change divided by the result before
  bool best = false;  // the best measured value of the season (every row that holds it)
};

// The group's average in the season's test in one history: every result of
// the season's measure, whoever's, counted once each.
struct SeasonAverage {
  std::string history;
  LocalDateTime when;
  double value = 0;  // in the season's unit
  int results = 0;
};

struct Season {
  double athlete = 0, testId = 0;  // as typed
  SeasonMeasure measure = SeasonMeasure::Times;
  std::vector<SeasonRow> rows;
  std::vector<SeasonAverage> averages;  // oldest first, one for each history with such results
};

// The rows of the athlete in the test with a finish above 0, in the order of
// the histories given (oldest first) and within one history in the order of
// its rows. The season measures times when any of its rows is a time (as a
// ranking does), amounts otherwise.
Season MakeSeason(const std::vector<SeasonHistory>& histories, double athlete, double testId);

// The measure, the changes and the best of rows already in season order (as
// MakeSeason makes them).
void CompareSeasonRows(Season& season);

// The one result row of a history as the season lists it.
SeasonRow SeasonRowOf(const SeasonHistory& history, const RowValues& row);

// A measured value in the unit the season is read in: seconds for times, the
// amount itself for amounts.
double SeasonValue(const SeasonRow& row);

// "BETTER", "WORSE", "SAME", or empty for no change.
std::string TrendText(Trend trend);

}  // namespace rc
