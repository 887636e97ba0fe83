// A table as a CSV file that spreadsheet programs open as it is meant:
// RFC 4180 (commas, double quotes, CR LF), UTF-8 with a byte-order mark so
// that accents survive, and text that no spreadsheet runs as a formula.
#pragma once

#include <string>
#include <vector>

namespace rc {

struct CsvCell {
  std::string text;     // Windows-1252, as the program keeps text
  bool number = false;  // a number or a date the program wrote itself: no quotes, no guard
};
using CsvRow = std::vector<CsvCell>;

inline CsvCell CsvText(std::string text) { return {std::move(text), false}; }
inline CsvCell CsvNumber(std::string text) { return {std::move(text), true}; }

// Every text cell is quoted, its quotes doubled. A text that begins with
// "=", "+", "-", "@", a tab or a carriage return would be run as a formula
// by a spreadsheet; it gets a leading apostrophe inside the quotes, which
// shows it as the text it is (and shows the apostrophe where a program does
// not treat it specially, a visible and harmless price).
std::string BuildCsvBytes(const std::vector<CsvRow>& rows);

}  // namespace rc
