// The rows a ranking or a profile shows, chosen and ordered from the results
// table given; the working copy RankKeys/RankTimes only receives them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/Tables.h"

namespace rc {

struct WorkingRow {
  std::array<int16_t, 6> keys{};
  std::array<int32_t, 9> values{};
};

// The rows 1..resultCount of test testId with a finish above 0, best first:
// times before amounts (a test that mixes them had a score typed under the
// wrong ID, and its times are what it measures), times fastest first, amounts
// highest first; equal values keep the order of the results. The values are
// those the screen shows, read back, so the ranking orders what the coach sees.
std::vector<WorkingRow> RankedRows(const KeyTable& keys, const ValueTable& values, int resultCount, double testId,
                                   const AthleteTableType& athletes,
                                   const std::array<std::string, kTestCount>& testNames);

// The rows 1..resultCount of one athlete with a finish above 0, in the order of the results.
std::vector<WorkingRow> ProfileRows(const KeyTable& keys, const ValueTable& values, int resultCount, double athlete);

// The rows as a table for the screen: rows 1.. in their order, the rest
// cleared. Its count is at least 1, so an empty choice shows the cleared row 1.
ResultsTable WorkingTableOf(const std::vector<WorkingRow>& rows);

}  // namespace rc
