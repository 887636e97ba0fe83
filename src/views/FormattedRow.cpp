#include "views/FormattedRow.h"

#include "base/Numbers.h"

namespace rc {
namespace {

// A stored value in the unit of its cell: thousandths as 3 decimals, tenths as 1.
std::string ShownValue(int32_t value, int kind, int column) {
  const double unit = CellUnit(kind, column);
  return FormatFixed(value / unit, unit == 10.0 ? 1 : 3);
}

// A time cell: empty for no time, or one that shows as zero.
std::string TimeCell(int32_t value, int kind, int column) {
  if (value <= 0) return "";
  std::string text = ShownValue(value, kind, column);
  if (text == "0" || text == "0.0" || text == "0.000") return "";
  return text;
}

}  // namespace

FormattedRow FormatRow(const KeyTable& keys, const ValueTable& values, int row, const AthleteTableType& athletes,
                       const std::array<std::string, kTestCount>& testNames) {
  FormattedRow shown;
  if (row < 1 || row > kMaxResultRows) return shown;  // no such row: drawn empty
  for (int c = 0; c <= 5; ++c) shown.keyValues[static_cast<size_t>(c)] = keys(c, row);

  RowTextSet& t = shown.texts;
  int athlete = shown.keyValues[1];
  // The timer can send athlete numbers up to 255 and any test ID; those have no name to show.
  if (athlete >= 0 && athlete < kAthleteRows) t.AthleteName = athletes[static_cast<size_t>(athlete)][1].substr(0, 20);
  t.AthleteNo = std::to_string(athlete);
  int test = shown.keyValues[4];
  if (test >= 0 && test < kTestCount) t.EventName = testNames[static_cast<size_t>(test)].substr(0, 25);
  t.TestId = std::to_string(test);
  t.Seq = shown.keyValues[0] == 0 ? "" : std::to_string(shown.keyValues[0]);

  auto& cells = shown.cells;
  int kind = shown.keyValues[5];
  if (kind == kKindDirectValues) {
    cells[0] = ShownValue(values(0, row), kind, 0);
    for (int k = 1; k <= 8; ++k) cells[static_cast<size_t>(k)] = TimeCell(values(k, row), kind, k);
  } else if (IsAmountKind(kind)) {
    cells[0] = std::to_string(values(0, row));
  } else {
    for (int k = 0; k <= 8; ++k) cells[static_cast<size_t>(k)] = TimeCell(values(k, row), kind, k);
  }
  return shown;
}

}  // namespace rc
