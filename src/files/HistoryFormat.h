// The results-history file as bytes: built from formatted rows, and parsed
// back into the table values a read loads.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Tables.h"

namespace rc {

// One row line as written: the six key numbers and cells 0..8 as displayed.
struct HistoryLine {
  std::array<int16_t, 6> keys{};
  std::array<std::string, 9> cells{};
};

std::string BuildHistoryFileBytes(const std::string& historyFileName, const std::string& date,
                                  const std::vector<HistoryLine>& rows);

// One row as read back: keys and values of columns 0..8 in table units.
using HistoryRow = RowValues;

struct HistoryFileContents {
  bool hasStart = false;         // false: no "START" line, nothing to load
  std::vector<HistoryRow> rows;  // the rows read in full, at most 199
  // A key, kind or value could not be read, or a 200th row line came: the
  // rows above are those read before it.
  bool readError = false;
};

HistoryFileContents ParseHistoryFile(std::string_view bytes);

}  // namespace rc
