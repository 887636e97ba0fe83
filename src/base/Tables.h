// The fixed-size working tables shared by every screen, file and command.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace rc {

inline constexpr int kMaxResultRows = 199;  // result rows are 1..199
inline constexpr int kAthleteRows = 200;    // athlete numbers 0..199
inline constexpr int kAthleteFields = 7;
inline constexpr int kTestCount = 10;
inline constexpr int kScreenLineCount = 301;
inline constexpr int kRingSize = 4096;

// A result table addressed as table(column, row) with rows 1..199. A row or
// column outside the table is a programming error and throws.
template <typename T, int Columns>
class ResultGrid {
 public:
  T& operator()(int column, int row) { return cells_[Index(column, row)]; }
  const T& operator()(int column, int row) const { return cells_[Index(column, row)]; }
  static constexpr int kColumns = Columns;

 private:
  static size_t Index(int column, int row) {
    if (column < 0 || column >= Columns || row < 1 || row > kMaxResultRows) {
      throw std::out_of_range("result table index");
    }
    return static_cast<size_t>(row) * Columns + static_cast<size_t>(column);
  }
  std::array<T, (kMaxResultRows + 1) * Columns> cells_{};
};

using KeyTable = ResultGrid<int16_t, 6>;     // SEQ, athlete, carried byte, count, test ID, kind
using ValueTable = ResultGrid<int32_t, 10>;  // finish or amount, splits 1..8, unused column 9

// One result row away from the tables: key columns 0..5 and value columns
// 0..8 (column 9 never travels with a row).
struct RowValues {
  std::array<int16_t, 6> keys{};
  std::array<int32_t, 9> values{};
};

// The results table: rows 1..count in use. Rows above count may hold keys
// left from earlier contents; only rows 1..count are ever shown or stored.
struct ResultsTable {
  KeyTable keys;
  ValueTable values;
  int count = 0;
};

using AthleteRow = std::array<std::string, kAthleteFields>;
using AthleteTableType = std::array<AthleteRow, kAthleteRows>;  // row index = athlete number

// Record kinds held in key column 5.
inline constexpr int kKindDirectValues = 4;
inline constexpr int kKindByteAmount = 2;
inline constexpr int kKindWordAmount = 8;  // also every hand-entered score
inline bool IsAmountKind(int kind) { return kind == kKindByteAmount || kind == kKindWordAmount; }

// What a shown cell of a kind's column is multiplied by to give the stored
// value: amounts are stored as counted, times in thousandths of a second,
// the splits of kind 4 in tenths. A kind with a fraction (a hand-edited
// file) is no kind these know: its cells are times.
inline double CellUnit(double kind, int column) {
  if (kind == kKindByteAmount || kind == kKindWordAmount) return 1.0;
  if (kind == kKindDirectValues && column > 0) return 10.0;
  return 1000.0;
}

}  // namespace rc
