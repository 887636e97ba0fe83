/*
 * Builds one athlete's season in a test from histories already read. MakeSeason keeps that
 * athlete's rows with a finish above 0, in history order, and passes them to CompareSeasonRows.
 * That sets the season's measure, marks each row of it as measured, and gives each measured row
 * its change from the measured row before and its best flag. MakeSeason then averages each
 * history's results of that measure. SignedChange and SignedPercent keep the change texts within
 * their columns.
 */
#include "views/SeasonRows.h"

#include <cmath>

#include "base/Numbers.h"
#include "base/Tables.h"
#include "views/FormattedRow.h"

namespace rc {
namespace {

// At most nine characters, the room of its column: a time loses decimals
// before it is cut, and beyond that only that it is more.
std::string SignedChange(long long difference, bool times) {
  constexpr size_t kWidth = 9;
  // Each pass drops one decimal. For example, +12345.678 s (difference 12345678) is 10 characters,
  // so "+12345.68" is returned. An amount gets one try only.
  for (int decimals = times ? 3 : 0; decimals >= 0; --decimals) {
    std::string text = times ? FormatFixed(static_cast<double>(difference) / 1000.0, decimals)
                             : std::to_string(difference);
    if (difference > 0) text.insert(0, "+");
    if (text.size() <= kWidth) return text;
  }
  return difference > 0 ? ">+9999999" : "<-9999999";
}

// At most seven characters, the room of its column on screen and on paper:
// one decimal below 1000 %, whole percents below 10000 %, and beyond that
// only that it is more.
std::string SignedPercent(double fraction) {
  const double percent = fraction * 100;
  if (percent >= 9999.5) return ">+9999%";
  if (percent <= -9999.5) return "<-9999%";
  std::string text = FormatFixed(percent, std::fabs(percent) < 999.95 ? 1 : 0);
  // A tiny negative share rounds to "-0.0" and is shown unsigned, like zero.
  if (text == "-0.0") text = "0.0";
  return (percent > 0 && text != "0.0" ? "+" : "") + text + "%";
}

// A row is of the measure when it is a time in a times season or an amount in an amounts season.
bool OfMeasure(int kind, bool times) { return IsAmountKind(kind) != times; }

}  // namespace

double SeasonValue(const SeasonRow& row) {
  const int kind = row.keys[5];
  return row.values[0] / CellUnit(kind, 0);
}

std::string TrendText(Trend trend) {
  switch (trend) {
    case Trend::Better: return "BETTER";
    case Trend::Worse: return "WORSE";
    case Trend::Same: return "SAME";
    case Trend::None: break;
  }
  return "";
}

SeasonRow SeasonRowOf(const SeasonHistory& history, const RowValues& row) {
  SeasonRow shown;
  shown.history = history.name;
  shown.when = history.when;
  shown.keys = row.keys;
  shown.values = row.values;
  shown.cells = RowCellTexts(row.keys[5], row.values);
  return shown;
}

void CompareSeasonRows(Season& season) {
  bool anyTime = false;
  // One timed row makes the whole season times, so its amount rows are listed but not measured.
  for (const SeasonRow& row : season.rows) anyTime = anyTime || !IsAmountKind(row.keys[5]);
  season.measure = anyTime ? SeasonMeasure::Times : SeasonMeasure::Amounts;
  const bool times = season.measure == SeasonMeasure::Times;

  const SeasonRow* before = nullptr;
  const SeasonRow* best = nullptr;
  for (SeasonRow& row : season.rows) {
    row.measured = OfMeasure(row.keys[5], times);
    if (!row.measured) continue;
    if (before) {
      // Widened before subtracting, so two int32 values cannot overflow.
      const long long difference = static_cast<long long>(row.values[0]) - before->values[0];
      row.change = SignedChange(difference, times);
      row.changeBy = SeasonValue(row) - SeasonValue(*before);
      // MakeSeason keeps only finishes above 0, so the divisor is not zero for its rows.
      row.changeFraction = static_cast<double>(difference) / before->values[0];
      row.changePercent = SignedPercent(*row.changeFraction);
      // A fall is better for times and worse for amounts. For example, -250 in a times season is
      // Better, and -3 in an amounts season is Worse.
      row.trend = difference == 0 ? Trend::Same : (difference < 0) == times ? Trend::Better : Trend::Worse;
    }
    before = &row;
    // The strict comparison keeps the first of equal bests. Every measured row equal to it is
    // marked below.
    if (!best || (times ? row.values[0] < best->values[0] : row.values[0] > best->values[0])) best = &row;
  }
  for (SeasonRow& row : season.rows) row.best = best && row.measured && row.values[0] == best->values[0];
}

Season MakeSeason(const std::vector<SeasonHistory>& histories, double athlete, double testId) {
  Season season;
  season.athlete = athlete;
  season.testId = testId;
  for (const SeasonHistory& history : histories) {
    for (const RowValues& row : history.rows) {
      // The int16 keys are compared as doubles, so a non-whole athlete or test ID matches no row.
      if (row.keys[1] != athlete || row.keys[4] != testId || row.values[0] <= 0) continue;
      season.rows.push_back(SeasonRowOf(history, row));
    }
  }
  CompareSeasonRows(season);

  const bool times = season.measure == SeasonMeasure::Times;
  for (const SeasonHistory& history : histories) {
    SeasonAverage average{history.name, history.when, 0, 0};
    for (const RowValues& row : history.rows) {
      if (row.keys[4] != testId || row.values[0] <= 0 || !OfMeasure(row.keys[5], times)) continue;
      // Each result is put in its own kind's unit before summing.
      average.value += row.values[0] / CellUnit(row.keys[5], 0);
      ++average.results;
    }
    // A history with no such result gets no average, so there can be fewer averages than
    // histories.
    if (average.results == 0) continue;
    average.value /= average.results;
    season.averages.push_back(std::move(average));
  }
  return season;
}

}  // namespace rc
