// The row the handlers format into Form1's row members, from the table the view shows.
#include "shell/Form1.h"
#include "views/FormattedRow.h"

namespace rc {

void Form1::FormatResultRow(int row) {
  const bool results = ViewMode == 0;
  FormattedRow shown =
      FormatRow(results ? ResultKeys : RankKeys, results ? ResultTimes : RankTimes, row, AthleteTable, TestNames);
  RowKeyValues = shown.keyValues;
  RowTexts = std::move(shown.texts);
  RowCells = std::move(shown.cells);
}

}  // namespace rc
