/*
 * Builds the names of results histories from a group file name and a local time, and stores an
 * upload's bytes in the Raw folder.
 */
#include "decode/HistoryNames.h"

#include <cstdio>
#include <filesystem>

#include "files/FileIO.h"
#include "shell/Folders.h"

namespace rc {

std::string GroupBaseName(const std::string& groupFileName) {
  // A name shorter than four characters gives an empty base.
  return groupFileName.substr(0, groupFileName.size() >= 4 ? groupFileName.size() - 4 : 0);
}

std::string HistoryNameStem(const std::string& groupBase, const LocalDateTime& when) {
  char hour[16], minutes[16];
  bool afternoon = when.hour > 11;
  // At 14:05 this gives "2", "05" and PM; at 12:30 it gives "0" and PM; at 9:07 it gives "09" and
  // AM.
  std::snprintf(hour, sizeof hour, afternoon ? "%d" : "%02d", afternoon ? when.hour - 12 : when.hour);
  std::snprintf(minutes, sizeof minutes, "%02d", when.minute);
  return groupBase + "_" + FormatDate(when) + "_" + hour + "_" + minutes + "_" + (afternoon ? "PM" : "AM") + "_";
}

bool SaveRawUpload(const std::string& timerDataPath, const std::string& fileName, std::string_view bytes) {
  std::string folder = JoinPath(timerDataPath, kRawUploadFolder);
  std::error_code error;
  // The error-code form does not throw when the folder exists or cannot be made; the result is the
  // write's.
  std::filesystem::create_directories(folder, error);
  return WriteFileReplacing(JoinPath(folder, fileName), bytes);
}

}  // namespace rc
