// One result row as every screen, file, ranking and report shows it, made
// from the table it is read from: nothing else decides which table that is.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/Tables.h"

namespace rc {

struct RowTextSet {
  std::string Seq, AthleteNo, AthleteName, TestId, EventName;
};

struct FormattedRow {
  std::array<int16_t, 6> keyValues{};  // the six key columns
  RowTextSet texts;                    // SEQ (empty for 0), athlete #, name (20), test ID, test name (25)
  std::array<std::string, 11> cells{};  // 0: finish or amount, 1..8: splits; 9 and 10 stay empty
};

// Row `row` of the table given; a row outside 1..199 formats as an empty row.
FormattedRow FormatRow(const KeyTable& keys, const ValueTable& values, int row, const AthleteTableType& athletes,
                       const std::array<std::string, kTestCount>& testNames);

}  // namespace rc
