// A table as a CSV file that spreadsheet programs open as it is meant:
// RFC 4180 (commas, double quotes, CR LF), UTF-8 with a byte-order mark so
// that accents survive, and text that no spreadsheet runs as a formula.
#pragma once

#include <string>
#include <vector>

#include "base/TableCells.h"

namespace rc {

// Numbers are written as they stand. Every text cell is quoted, its quotes doubled. A text that begins with
// "=", "+", "-", "@", a tab or a carriage return would be run as a formula
// by a spreadsheet; it gets a leading apostrophe inside the quotes, which
// shows it as the text it is (and shows the apostrophe where a program does
// not treat it specially, a visible and harmless price).
std::string BuildCsvBytes(const std::vector<TableRow>& rows);

}  // namespace rc
