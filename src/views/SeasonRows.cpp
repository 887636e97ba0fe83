#include "views/SeasonRows.h"

#include "base/Numbers.h"
#include "base/Tables.h"
#include "views/FormattedRow.h"

namespace rc {
namespace {

std::string SignedChange(long long difference, bool times) {
  std::string text = times ? FormatFixed(static_cast<double>(difference) / 1000.0, 3) : std::to_string(difference);
  return difference > 0 ? "+" + text : text;
}

}  // namespace

double SeasonValue(const SeasonRow& row) {
  const int kind = row.keys[5];
  return row.values[0] / CellUnit(kind, 0);
}

Season MakeSeason(const std::vector<SeasonHistory>& histories, double athlete, double testId) {
  Season season;
  season.athlete = athlete;
  season.testId = testId;
  bool anyTime = false;
  for (const SeasonHistory& history : histories) {
    for (const RowValues& row : history.rows) {
      if (row.keys[1] != athlete || row.keys[4] != testId || row.values[0] <= 0) continue;
      SeasonRow shown;
      shown.history = history.name;
      shown.when = history.when;
      shown.keys = row.keys;
      shown.values = row.values;
      shown.cells = RowCellTexts(row.keys[5], row.values);
      anyTime = anyTime || !IsAmountKind(row.keys[5]);
      season.rows.push_back(std::move(shown));
    }
  }
  season.measure = anyTime ? SeasonMeasure::Times : SeasonMeasure::Amounts;
  const bool times = season.measure == SeasonMeasure::Times;

  const SeasonRow* before = nullptr;
  const SeasonRow* best = nullptr;
  for (SeasonRow& row : season.rows) {
    row.measured = IsAmountKind(row.keys[5]) != times;
    if (!row.measured) continue;
    if (before) row.change = SignedChange(static_cast<long long>(row.values[0]) - before->values[0], times);
    before = &row;
    if (!best || (times ? row.values[0] < best->values[0] : row.values[0] > best->values[0])) best = &row;
  }
  for (SeasonRow& row : season.rows) row.best = best && row.measured && row.values[0] == best->values[0];
  return season;
}

}  // namespace rc
