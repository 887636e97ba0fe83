// A table written out for another program, a spreadsheet: rows of cells,
// each a text or a number (or date) the program wrote itself.
#pragma once

#include <string>
#include <vector>

namespace rc {

struct TableCell {
  std::string text;     // Windows-1252, as the program keeps text
  bool number = false;  // the program's own number or date: written as it stands
};
using TableRow = std::vector<TableCell>;

inline TableCell TextCell(std::string text) { return {std::move(text), false}; }
inline TableCell NumberCell(std::string text) { return {std::move(text), true}; }

}  // namespace rc
