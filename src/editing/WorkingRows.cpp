#include "editing/WorkingRows.h"

#include <algorithm>

#include "base/Numbers.h"
#include "views/FormattedRow.h"

namespace rc {
namespace {

// Rows above ResultCount hold leftovers of earlier tables, never results.
int RowsInUse(int resultCount) { return std::clamp(resultCount, 0, kMaxResultRows); }

// The finish value as the comparison sees it: amounts as counted, times in seconds.
double RankingValue(const WorkingRow& row) { return row.values[0] / CellUnit(row.keys[5], 0); }

bool RanksBefore(const WorkingRow& a, const WorkingRow& b) {
  bool amountA = IsAmountKind(a.keys[5]);
  bool amountB = IsAmountKind(b.keys[5]);
  if (amountA != amountB) return amountB;
  double va = RankingValue(a), vb = RankingValue(b);
  return amountA ? va > vb : va < vb;
}

}  // namespace

std::vector<WorkingRow> RankedRows(const KeyTable& keys, const ValueTable& values, int resultCount, double testId,
                                   const AthleteTableType& athletes,
                                   const std::array<std::string, kTestCount>& testNames) {
  std::vector<WorkingRow> rows;
  for (int i = 1; i <= RowsInUse(resultCount); ++i) {
    if (keys(4, i) != testId || values(0, i) <= 0) continue;
    const FormattedRow shown = FormatRow(keys, values, i, athletes, testNames);
    WorkingRow row;
    row.keys = shown.keyValues;
    int kind = row.keys[5];
    for (int j = 0; j <= 8; ++j) {
      double value = NumericValue(shown.cells[static_cast<size_t>(j)]) * CellUnit(kind, j);
      row.values[static_cast<size_t>(j)] = ToInt32(value).value_or(0);
    }
    rows.push_back(row);
  }
  std::stable_sort(rows.begin(), rows.end(), RanksBefore);
  return rows;
}

std::vector<WorkingRow> ProfileRows(const KeyTable& keys, const ValueTable& values, int resultCount, double athlete) {
  std::vector<WorkingRow> rows;
  for (int i = 1; i <= RowsInUse(resultCount); ++i) {
    if (keys(1, i) != athlete || values(0, i) <= 0) continue;
    WorkingRow row;
    for (int c = 0; c <= 5; ++c) row.keys[static_cast<size_t>(c)] = keys(c, i);
    for (int j = 0; j <= 8; ++j) row.values[static_cast<size_t>(j)] = values(j, i);
    rows.push_back(row);
  }
  return rows;
}

ResultsTable WorkingTableOf(const std::vector<WorkingRow>& rows) {
  ResultsTable table;
  int r = 0;
  for (const WorkingRow& row : rows) {
    if (++r > kMaxResultRows) break;
    for (int c = 0; c <= 5; ++c) table.keys(c, r) = row.keys[static_cast<size_t>(c)];
    for (int j = 0; j <= 8; ++j) table.values(j, r) = row.values[static_cast<size_t>(j)];
  }
  table.count = std::clamp(r, 1, kMaxResultRows);
  return table;
}

}  // namespace rc
