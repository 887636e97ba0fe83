#include "files/CsvFormat.h"

#include "base/TextCodec.h"

namespace rc {
namespace {

constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";

bool RunsAsFormula(const std::string& text) {
  if (text.empty()) return false;
  switch (text[0]) {
    case '=':
    case '+':
    case '-':
    case '@':
    case '\t':
    case '\r':
      return true;
    default:
      return false;
  }
}

std::string QuotedText(const std::string& cp1252) {
  std::string out = "\"";
  if (RunsAsFormula(cp1252)) out += '\'';
  for (char ch : Cp1252ToUtf8(cp1252)) {
    if (ch == '"') out += '"';
    out += ch;
  }
  out += '"';
  return out;
}

}  // namespace

std::string BuildCsvBytes(const std::vector<TableRow>& rows) {
  std::string bytes = kByteOrderMark;
  for (const TableRow& row : rows) {
    for (size_t i = 0; i < row.size(); ++i) {
      if (i > 0) bytes += ',';
      bytes += row[i].number ? row[i].text : QuotedText(row[i].text);
    }
    bytes += "\r\n";
  }
  return bytes;
}

}  // namespace rc
