// Small result tables for the editing tests.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "shell/Form1.h"
#include "base/Numbers.h"

namespace rc::test {

struct ResultRowData {
  int athlete = 0;
  int testId = 0;
  int kind = 1;
  int32_t finish = 0;
  std::initializer_list<int32_t> splits = {};
};

// Rows 1..n of the results table, sequence numbers 1..n, carried byte 10 + row.
inline void FillResults(Form1& form, std::initializer_list<ResultRowData> rows) {
  int r = 0;
  for (const ResultRowData& given : rows) {
    ++r;
    form.ResultKeys(0, r) = static_cast<int16_t>(r);
    form.ResultKeys(1, r) = static_cast<int16_t>(given.athlete);
    form.ResultKeys(2, r) = static_cast<int16_t>(10 + r);
    form.ResultKeys(3, r) = static_cast<int16_t>(given.splits.size());
    form.ResultKeys(4, r) = static_cast<int16_t>(given.testId);
    form.ResultKeys(5, r) = static_cast<int16_t>(given.kind);
    form.ResultTimes(0, r) = given.finish;
    int j = 1;
    for (int32_t split : given.splits) form.ResultTimes(j++, r) = split;
  }
  form.ResultCount = r;
  form.RankCount = r;
}

// n timed rows: row r is athlete r of test r % 10, finish r seconds.
inline void FillNumberedResults(Form1& form, int n) {
  for (int r = 1; r <= n; ++r) {
    form.ResultKeys(0, r) = static_cast<int16_t>(r);
    form.ResultKeys(1, r) = static_cast<int16_t>(r);
    form.ResultKeys(4, r) = static_cast<int16_t>(r % 10);
    form.ResultKeys(5, r) = 1;
    form.ResultTimes(0, r) = r * 1000;
  }
  form.ResultCount = n;
  form.RankCount = n;
}

// The athlete numbers of working-copy rows 1..RankCount.
inline std::vector<int> RankedAthletes(const Form1& form) {
  std::vector<int> athletes;
  for (int r = 1; r <= form.RankCount; ++r) athletes.push_back(form.RankKeys(1, r));
  return athletes;
}

inline bool RankRowIsZero(const Form1& form, int row) {
  for (int c = 0; c <= 5; ++c)
    if (form.RankKeys(c, row) != 0) return false;
  for (int j = 0; j <= 8; ++j)
    if (form.RankTimes(j, row) != 0) return false;
  return true;
}

// The lines after "START" of a stored file, without their CR LF.
inline std::vector<std::string> StoredRowLines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t at = bytes.find("\r\nSTART\r\n");
  if (at == std::string::npos) return lines;
  for (at += 9; at < bytes.size();) {
    size_t end = bytes.find("\r\n", at);
    if (end == std::string::npos) end = bytes.size();
    lines.push_back(bytes.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

}  // namespace rc::test
