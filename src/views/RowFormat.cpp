// One result row as every screen, file, ranking and report shows it.
#include "shell/Form1.h"
#include "shell/Numbers.h"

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

void Form1::FormatResultRow(int row) {
  RowTexts = {};
  RowKeyValues = {};
  for (int c = 0; c <= 10; ++c) RowCells[static_cast<size_t>(c)].clear();
  if (row < 1 || row > kMaxResultRows) return;  // no such row: drawn empty

  const KeyTable& keys = ViewMode == 0 ? ResultKeys : RankKeys;
  const ValueTable& values = ViewMode == 0 ? ResultTimes : RankTimes;
  for (int c = 0; c <= 5; ++c) RowKeyValues[static_cast<size_t>(c)] = keys(c, row);

  int athlete = RowKeyValues[1];
  // The timer can send athlete numbers up to 255 and any test ID; those have no name to show.
  if (athlete >= 0 && athlete < kAthleteRows) RowTexts.AthleteName = AthleteTable[athlete][1].substr(0, 20);
  RowTexts.AthleteNo = std::to_string(athlete);
  int test = RowKeyValues[4];
  if (test >= 0 && test < kTestCount) RowTexts.EventName = TestNames[static_cast<size_t>(test)].substr(0, 25);
  RowTexts.TestId = std::to_string(test);
  RowTexts.Seq = RowKeyValues[0] == 0 ? "" : std::to_string(RowKeyValues[0]);

  int kind = RowKeyValues[5];
  if (kind == kKindDirectValues) {
    RowCells[0] = ShownValue(values(0, row), kind, 0);
    for (int k = 1; k <= 8; ++k) RowCells[static_cast<size_t>(k)] = TimeCell(values(k, row), kind, k);
  } else if (IsAmountKind(kind)) {
    RowCells[0] = std::to_string(values(0, row));
  } else {
    for (int k = 0; k <= 8; ++k) RowCells[static_cast<size_t>(k)] = TimeCell(values(k, row), kind, k);
  }
}

}  // namespace rc
