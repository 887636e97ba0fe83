// One result row as every screen, file, ranking and report shows it.
#include "shell/Form1.h"
#include "shell/Numbers.h"

namespace rc {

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
    RowCells[0] = FormatFixed(values(0, row) / 1000.0, 3);
    for (int k = 1; k <= 8; ++k) RowCells[static_cast<size_t>(k)] = FormatTimeCell(values(k, row));
  } else if (IsAmountKind(kind)) {
    RowCells[0] = std::to_string(values(0, row));
  } else {
    for (int k = 0; k <= 8; ++k) RowCells[static_cast<size_t>(k)] = FormatTimeCell(values(k, row));
  }
}

std::string Form1::FormatTimeCell(int32_t value) {
  if (value <= 0) return "";
  std::string text = RowKeyValues[5] == kKindDirectValues ? FormatFixed(value / 10.0, 1) : FormatFixed(value / 1000.0, 3);
  if (text == "0" || text == "0.0" || text == "0.000") return "";
  return text;
}

}  // namespace rc
