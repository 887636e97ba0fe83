// Small results tables for the editing tests: row r carries SEQ r and the
// carried byte 10 + r, so a moved row shows where it came from.
#pragma once

#include <initializer_list>
#include <vector>

#include "base/Tables.h"

namespace rc::test {

struct GivenRow {
  int athlete = 0;
  int testId = 0;
  int kind = 1;
  int32_t finish = 0;
  std::vector<int32_t> splits = {};
};

inline ResultsTable TableOf(std::initializer_list<GivenRow> rows) {
  ResultsTable table;
  int r = 0;
  for (const GivenRow& given : rows) {
    ++r;
    table.keys(0, r) = static_cast<int16_t>(r);
    table.keys(1, r) = static_cast<int16_t>(given.athlete);
    table.keys(2, r) = static_cast<int16_t>(10 + r);
    table.keys(3, r) = static_cast<int16_t>(given.splits.size());
    table.keys(4, r) = static_cast<int16_t>(given.testId);
    table.keys(5, r) = static_cast<int16_t>(given.kind);
    table.values(0, r) = given.finish;
    int j = 1;
    for (int32_t split : given.splits) table.values(j++, r) = split;
  }
  table.count = r;
  return table;
}

// n timed rows: row r is athlete r of test r % 10, finishing in r seconds.
inline ResultsTable NumberedTable(int n) {
  ResultsTable table;
  for (int r = 1; r <= n; ++r) {
    table.keys(0, r) = static_cast<int16_t>(r);
    table.keys(1, r) = static_cast<int16_t>(r);
    table.keys(4, r) = static_cast<int16_t>(r % 10);
    table.keys(5, r) = 1;
    table.values(0, r) = r * 1000;
  }
  table.count = n;
  return table;
}

inline bool RowIsEmpty(const ResultsTable& table, int row) {
  for (int c = 0; c <= 5; ++c)
    if (table.keys(c, row) != 0) return false;
  for (int j = 0; j <= 8; ++j)
    if (table.values(j, row) != 0) return false;
  return true;
}

}  // namespace rc::test
