#include "files/HistoryNames.h"

#include <cstdio>
#include <string_view>

#include "files/FileIO.h"
#include "files/FileSystem.h"

namespace rc {

std::string GroupFileNameFor(const std::string& groupText) {
  if (groupText.size() >= 3) {
    std::string last = groupText.substr(groupText.size() - 3);
    if (last == "txt" || last == "TXT" || last == "Txt") return groupText;
  }
  return groupText + ".txt";
}

std::string GroupBaseName(const std::string& groupFileName) {
  return groupFileName.substr(0, groupFileName.size() >= 4 ? groupFileName.size() - 4 : 0);
}

std::string HistoryNameStem(const std::string& groupBase, const LocalDateTime& when) {
  char hour[16], minutes[16];
  bool afternoon = when.hour > 11;
  std::snprintf(hour, sizeof hour, afternoon ? "%d" : "%02d", afternoon ? when.hour - 12 : when.hour);
  std::snprintf(minutes, sizeof minutes, "%02d", when.minute);
  return groupBase + "_" + FormatDate(when) + "_" + hour + "_" + minutes + "_" + (afternoon ? "PM" : "AM") + "_";
}

namespace {

// Takes up to max digits at pos; false when there were fewer than min.
bool Digits(const std::string& text, size_t& pos, size_t min, size_t max) {
  size_t start = pos;
  while (pos < text.size() && pos - start < max && text[pos] >= '0' && text[pos] <= '9') ++pos;
  return pos - start >= min;
}

bool Literal(const std::string& text, size_t& pos, const char* literal) {
  std::string_view want(literal);
  if (text.compare(pos, want.size(), want) != 0) return false;
  pos += want.size();
  return true;
}

bool EndsWithTxtAnyCase(const std::string& text, size_t pos) {
  if (text.size() != pos + 4 || text[pos] != '.') return false;
  const char* ext = "txt";
  for (size_t i = 0; i < 3; ++i) {
    char ch = text[pos + 1 + i];
    if (ch != ext[i] && ch != ext[i] - 32) return false;
  }
  return true;
}

}  // namespace

bool IsHistoryNameOf(const std::string& name, const std::string& groupBase) {
  size_t pos = 0;
  if (!Literal(name, pos, groupBase.c_str()) || !Literal(name, pos, "_")) return false;
  if (!Digits(name, pos, 2, 2) || !Literal(name, pos, "-") || !Digits(name, pos, 2, 2) || !Literal(name, pos, "-") ||
      !Digits(name, pos, 4, 4) || !Literal(name, pos, "_")) {
    return false;
  }
  if (!Digits(name, pos, 1, 2) || !Literal(name, pos, "_") || !Digits(name, pos, 2, 2) || !Literal(name, pos, "_")) {
    return false;
  }
  if (!Literal(name, pos, "AM") && !Literal(name, pos, "PM")) return false;
  if (!Literal(name, pos, "_")) return false;
  Digits(name, pos, 0, 4);  // the counter of a second upload in the same minute
  return EndsWithTxtAnyCase(name, pos);
}

std::string UnusedHistoryStem(const std::string& timerDataPath, const std::string& stem) {
  auto taken = [&](const std::string& candidate) {
    return Files().Exists(JoinPath(timerDataPath, candidate + ".txt")) ||
           Files().Exists(JoinPath(JoinPath(timerDataPath, kRawUploadFolder), candidate + ".bin"));
  };
  if (!taken(stem)) return stem;
  for (int counter = 2;; ++counter) {
    std::string candidate = stem + std::to_string(counter);
    if (!taken(candidate)) return candidate;
  }
}

bool SaveRawUpload(const std::string& timerDataPath, const std::string& fileName, std::string_view bytes) {
  std::string folder = JoinPath(timerDataPath, kRawUploadFolder);
  Files().MakeFolders(folder);
  return WriteFileReplacing(JoinPath(folder, fileName), bytes);
}

}  // namespace rc
