/*
 * Turns results rows into history-file text and reads that text back into table values. Writing
 * puts each row's six keys and nine displayed cells on one line after the header; reading takes
 * the lines after START, parses keys and cell values as whole numbers, scales cells by CellUnit,
 * and stops at the first line that fails or at one row too many.
 */
#include "files/HistoryFormat.h"

#include <optional>

#include "files/StoredText.h"
#include "base/Numbers.h"
#include "base/Tables.h"

namespace rc {
namespace {

std::optional<HistoryRow> ParseRow(const std::string& line) {
  auto fields = SplitFields(line);
  HistoryRow row;
  double number = 0;
  // Each of the six keys must be a whole number that fits in 16 bits; any failure drops the whole
  // row.
  for (size_t k = 0; k < 6; ++k) {
    if (!ParseWholeNumber(fields[k], number)) return std::nullopt;
    auto key = ToInt16(number);
    if (!key) return std::nullopt;
    row.keys[k] = *key;
  }
  double kind = 0;
  // Field 5, already read as a key, also gives the kind that picks each cell's unit.
  ParseWholeNumber(fields[5], kind);
  for (size_t k = 0; k < 9; ++k) {
    const std::string& cell = fields[6 + k];
    // An empty cell leaves that column as RowValues holds it by default.
    if (cell.empty()) continue;
    if (!ParseWholeNumber(cell, number)) return std::nullopt;
    // The scaled value must still fit in 32 bits, or the row is dropped.
    auto value = ToInt32(number * CellUnit(kind, static_cast<int>(k)));
    if (!value) return std::nullopt;
    row.values[k] = *value;
  }
  return row;
}

}  // namespace

std::string BuildHistoryFileBytes(const std::string& historyFileName, const std::string& date,
                                  const std::vector<HistoryLine>& rows) {
  std::string text = StoredFileHeader(historyFileName, date);
  for (const HistoryLine& row : rows) {
    for (int16_t key : row.keys) text += FormatFileNumber(key) + kFieldEnd;
    for (const std::string& cell : row.cells) text += cell + kFieldEnd;
    text += kLineEnd;
  }
  return text;
}

HistoryFileContents ParseHistoryFile(std::string_view bytes) {
  HistoryFileContents contents;
  auto lines = LinesAfterStart(bytes);
  if (!lines) return contents;
  contents.hasStart = true;
  for (const std::string& line : *lines) {
    std::optional<HistoryRow> row;
    // Once kMaxResultRows rows are read, row stays empty, so one more line sets readError just as
    // a bad line would.
    if (contents.rows.size() < static_cast<size_t>(kMaxResultRows)) row = ParseRow(line);
    if (!row) {
      contents.readError = true;
      break;
    }
    contents.rows.push_back(*row);
  }
  return contents;
}

}  // namespace rc
