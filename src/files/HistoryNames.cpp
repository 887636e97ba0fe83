/*
 * Makes and recognises the names of results histories and of the raw upload copies in TimerData. A
 * history's stem comes from the group base and the local time; UnusedHistoryStem adds a counter
 * until neither the history nor its raw copy exists, so both share one stem. Recognising a name
 * goes through ParseHistoryStamp.
 */
#include "files/HistoryNames.h"

#include <cstdio>

#include "files/FileIO.h"
#include "files/FileSystem.h"
#include "files/HistoryStamp.h"
#include "files/NameCase.h"

namespace rc {

std::string GroupFileNameFor(const std::string& groupText) {
  // Only the last four characters are folded, so "team.TXT" stays as typed while "Team" becomes
  // "Team.txt".
  const bool hasExtension = groupText.size() >= 4 && FoldedName(groupText.substr(groupText.size() - 4)) == ".TXT";
  return hasExtension ? groupText : groupText + ".txt";
}

std::string GroupBaseName(const std::string& groupFileName) {
  // A name shorter than four characters gives an empty base.
  return groupFileName.substr(0, groupFileName.size() >= 4 ? groupFileName.size() - 4 : 0);
}

std::string HistoryNameStem(const std::string& groupBase, const LocalDateTime& when) {
  char hour[16], minutes[16];
  bool afternoon = when.hour > 11;
  // At 14:05 the hour is "2", at 09:05 it is "09"; noon gives "0" (12 less 12) and midnight "00".
  std::snprintf(hour, sizeof hour, afternoon ? "%d" : "%02d", afternoon ? when.hour - 12 : when.hour);
  std::snprintf(minutes, sizeof minutes, "%02d", when.minute);
  return groupBase + "_" + FormatDate(when) + "_" + hour + "_" + minutes + "_" + (afternoon ? "PM" : "AM") + "_";
}

bool IsHistoryNameOf(const std::string& name, const std::string& groupBase) {
  return ParseHistoryStamp(name, groupBase).has_value();
}

std::string GroupBaseOfHistory(const std::string& name) {
  // Each underscore after the first character is tried as the end of the base, shortest first, and
  // the first base whose full name parses is returned: for "U16_girls_…" the base "U16" is tried
  // before "U16_girls".
  for (size_t end = name.find('_', 1); end != std::string::npos; end = name.find('_', end + 1)) {
    std::string base = name.substr(0, end);
    if (IsHistoryNameOf(name, base)) return base;
  }
  return {};
}

std::string UnusedHistoryStem(const std::string& timerDataPath, const std::string& stem) {
  auto taken = [&](const std::string& candidate) {
    return Files().Exists(JoinPath(timerDataPath, candidate + ".txt")) ||
           Files().Exists(JoinPath(JoinPath(timerDataPath, kRawUploadFolder), candidate + ".bin"));
  };
  if (!taken(stem)) return stem;
  // Counters start at 2: "Team_…_PM_" is followed by "Team_…_PM_2", then "Team_…_PM_3".
  for (int counter = 2;; ++counter) {
    std::string candidate = stem + std::to_string(counter);
    if (!taken(candidate)) return candidate;
  }
}

std::string HistoryNameOfRawCopy(const std::string& rawPath) {
  const size_t slash = rawPath.find_last_of("/\\");
  std::string name = rawPath.substr(slash == std::string::npos ? 0 : slash + 1);
  // Only a name longer than ".bin" loses it; the name ".bin" alone gives ".bin.txt".
  if (name.size() > 4 && name.compare(name.size() - 4, 4, ".bin") == 0) name.erase(name.size() - 4);
  return name + ".txt";
}

bool SaveRawUpload(const std::string& timerDataPath, const std::string& fileName, std::string_view bytes) {
  std::string folder = JoinPath(timerDataPath, kRawUploadFolder);
  // Whether the folder was made is not checked here; if it could not be, the write fails and false
  // is returned.
  Files().MakeFolders(folder);
  return WriteFileReplacing(JoinPath(folder, fileName), bytes);
}

}  // namespace rc
