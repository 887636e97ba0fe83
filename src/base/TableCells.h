// A table written out for a spreadsheet program: rows of typed cells, so a
// spreadsheet in any language reads a time as a number and a name as the
// text it is, never as a date, a number or a formula.
#pragma once

#include <string>
#include <vector>

#include "base/Platform.h"

namespace rc {

enum class CellKind { Empty, Text, Number, Date, TimeOfDay };

// How a number cell shows: as the spreadsheet likes (an athlete #), whole
// (an amount), tenths or thousandths (times), or a signed percentage of a
// fraction (0.032 shows as +3.2%).
enum class NumberShape { General, Whole, Tenths, Thousandths, Percent };

struct TableCell {
  CellKind kind = CellKind::Empty;
  std::string text;  // Text: Windows-1252, exactly as the program keeps it
  double number = 0;
  NumberShape shape = NumberShape::General;
  LocalDateTime when;  // Date: its day; TimeOfDay: its hour and minute
};
using TableRow = std::vector<TableCell>;

// One sheet of a workbook: a name of at most 31 characters, a header row first.
struct Table {
  std::string name;
  std::vector<TableRow> rows;
};

inline TableCell EmptyCell() { return {}; }
inline TableCell TextCell(std::string text) { return {CellKind::Text, std::move(text), 0, NumberShape::General, {}}; }
inline TableCell NumberCell(double number, NumberShape shape = NumberShape::General) {
  return {CellKind::Number, "", number, shape, {}};
}
inline TableCell DateCell(const LocalDateTime& when) { return {CellKind::Date, "", 0, NumberShape::General, when}; }
inline TableCell TimeOfDayCell(const LocalDateTime& when) {
  return {CellKind::TimeOfDay, "", 0, NumberShape::General, when};
}

}  // namespace rc
