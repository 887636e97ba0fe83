#include "files/StoredText.h"

#include <algorithm>

#include "base/Messages.h"
#include "base/Numbers.h"

namespace rc {

std::string StoredFileHeader(const std::string& name, const std::string& date) {
  const std::string padding = "         ";  // nine blanks
  std::string text;
  for (const std::string& line :
       {padding, std::string(kWindowTitle), std::string("Language"), "Group  =  " + name, "Date  =  " + date,
        padding, padding, padding, std::string(kStartLine)}) {
    text += line;
    text += kLineEnd;
  }
  return text;
}

std::vector<std::string> SplitFileLines(std::string_view bytes) {
  std::vector<std::string> lines;
  size_t begin = 0;
  while (begin < bytes.size()) {
    size_t end = bytes.find_first_of("\r\n", begin);
    if (end == std::string_view::npos) {
      lines.emplace_back(bytes.substr(begin));
      break;
    }
    lines.emplace_back(bytes.substr(begin, end - begin));
    begin = end + ((bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') ? 2 : 1);
  }
  return lines;
}

std::optional<std::vector<std::string>> LinesAfterStart(std::string_view bytes) {
  std::vector<std::string> lines = SplitFileLines(bytes);
  auto start = std::find(lines.begin(), lines.end(), kStartLine);
  if (start == lines.end()) return std::nullopt;
  lines.erase(lines.begin(), start + 1);
  return lines;
}

std::array<std::string, kSplitFieldCount> SplitFields(std::string_view line) {
  std::array<std::string, kSplitFieldCount> fields{};
  size_t begin = 0;
  for (auto& field : fields) {
    size_t comma = line.find(',', begin);
    if (comma == std::string_view::npos) break;
    std::string_view text = line.substr(begin, comma - begin);
    size_t first = text.find_first_not_of(' ');
    if (first != std::string_view::npos) {
      size_t last = text.find_last_not_of(' ');
      field.assign(text.substr(first, last - first + 1));
    }
    begin = comma + 1;
  }
  return fields;
}

bool ParseWholeNumber(std::string_view field, double& value) {
  size_t first = field.find_first_not_of(" \t");
  if (first == std::string_view::npos) return false;
  size_t last = field.find_last_not_of(" \t");
  std::string_view text = field.substr(first, last - first + 1);
  if (!IsPlainNumber(text)) return false;
  value = NumericValue(text);
  return true;
}

}  // namespace rc
