#include "editing/ResultRows.h"

namespace rc {

void CopyResultRow(const ResultsTable& from, int fromRow, ResultsTable& to, int toRow) {
  for (int c = 0; c <= 5; ++c) to.keys(c, toRow) = from.keys(c, fromRow);
  for (int j = 0; j <= 8; ++j) to.values(j, toRow) = from.values(j, fromRow);
}

void ClearResultRow(ResultsTable& table, int row) {
  for (int c = 0; c <= 5; ++c) table.keys(c, row) = 0;
  for (int j = 0; j <= 8; ++j) table.values(j, row) = 0;
}

std::optional<RowValues> ResultRowAt(const ResultsTable& table, int row) {
  if (row < 1 || row > table.count || row > kMaxResultRows) return std::nullopt;
  RowValues values;
  for (int c = 0; c <= 5; ++c) values.keys[static_cast<size_t>(c)] = table.keys(c, row);
  for (int j = 0; j <= 8; ++j) values.values[static_cast<size_t>(j)] = table.values(j, row);
  return values;
}

bool AppendScoreRow(ResultsTable& table, int16_t athlete, int32_t score, int16_t testId) {
  if (table.count < 0 || table.count >= kMaxResultRows) return false;
  const int r = ++table.count;
  // Every column is set: the row may hold an earlier, longer table's row.
  table.keys(0, r) = 0;  // no sequence number of the timer's
  table.keys(1, r) = athlete;
  table.keys(2, r) = r > 1 ? table.keys(2, r - 1) : int16_t{0};
  table.keys(3, r) = 1;
  table.keys(4, r) = testId;
  table.keys(5, r) = kKindWordAmount;
  table.values(0, r) = score;
  for (int j = 1; j <= 9; ++j) table.values(j, r) = 0;
  return true;
}

bool DeleteResultRow(ResultsTable& table, int row) {
  if (row < 1 || row > table.count || row > kMaxResultRows) return false;
  for (int i = row; i <= kMaxResultRows - 1; ++i) CopyResultRow(table, i + 1, table, i);
  ClearResultRow(table, kMaxResultRows);
  --table.count;
  return true;
}

}  // namespace rc
