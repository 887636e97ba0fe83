#include "files/HistoryStamp.h"

#include <string_view>

#include "files/NameCase.h"

namespace rc {
namespace {

// Takes up to max digits at pos into value; false when there were fewer than min.
bool Digits(const std::string& text, size_t& pos, size_t min, size_t max, int& value) {
  size_t start = pos;
  value = 0;
  while (pos < text.size() && pos - start < max && text[pos] >= '0' && text[pos] <= '9') {
    value = value * 10 + (text[pos] - '0');
    ++pos;
  }
  return pos - start >= min;
}

bool Literal(const std::string& text, size_t& pos, std::string_view literal) {
  if (text.compare(pos, literal.size(), literal) != 0) return false;
  pos += literal.size();
  return true;
}

bool IsTxtExtension(const std::string& text, size_t pos) {
  if (text.size() != pos + 4 || text[pos] != '.') return false;
  const char* ext = "txt";
  for (size_t i = 0; i < 3; ++i) {
    char ch = text[pos + 1 + i];
    if (ch != ext[i] && ch != ext[i] - 32) return false;
  }
  return true;
}

}  // namespace

std::optional<HistoryStamp> ParseHistoryStamp(const std::string& name, const std::string& groupBase) {
  HistoryStamp stamp;
  LocalDateTime& w = stamp.when;
  size_t pos = 0;
  // The group's part as the file system compares names: on Windows the
  // histories of "ab" are those of "AB", since they are one group file there.
  if (!NameContinuesWith(name, 0, groupBase)) return std::nullopt;
  pos = groupBase.size();
  if (!Literal(name, pos, "_")) return std::nullopt;
  if (!Digits(name, pos, 2, 2, w.month) || !Literal(name, pos, "-") || !Digits(name, pos, 2, 2, w.day) ||
      !Literal(name, pos, "-") || !Digits(name, pos, 4, 4, w.year) || !Literal(name, pos, "_")) {
    return std::nullopt;
  }
  if (!Digits(name, pos, 1, 2, w.hour) || !Literal(name, pos, "_") || !Digits(name, pos, 2, 2, w.minute) ||
      !Literal(name, pos, "_")) {
    return std::nullopt;
  }
  bool afternoon = Literal(name, pos, "PM");
  if (!afternoon && !Literal(name, pos, "AM")) return std::nullopt;
  if (!Literal(name, pos, "_")) return std::nullopt;
  if (afternoon) w.hour += 12;
  int counter = 0;
  if (Digits(name, pos, 1, 4, counter)) stamp.counter = counter;
  if (!IsTxtExtension(name, pos)) return std::nullopt;
  return stamp;
}

std::string DateInHistoryName(const std::string& name) {
  // The stamp runs from a "_" to ".txt" and holds no "_" followed by a date:
  // the last "_" that begins one ends the group's part.
  for (size_t end = name.rfind('_'); end != std::string::npos && end > 0; end = name.rfind('_', end - 1)) {
    if (auto stamp = ParseHistoryStamp(name, name.substr(0, end))) return FormatDate(stamp->when);
  }
  return FormatDate(LocalDateTime{});
}

}  // namespace rc
