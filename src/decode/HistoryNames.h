// Names of the results histories and of the raw uploads kept beside them.
#pragma once

#include <string>
#include <string_view>

#include "shell/Platform.h"

namespace rc {

// The folder inside TimerData that keeps every upload's bytes as received.
inline constexpr const char* kRawUploadFolder = "Raw";
inline constexpr const char* kNoGroupName = "NoGroup";

// The group file name less its last four characters (its ".txt").
std::string GroupBaseName(const std::string& groupFileName);

// group, "_", mm-dd-yyyy, "_", hour, "_", minutes, "_", AM or PM, "_": the
// name of a new results history without its extension. From noon on the hour
// is a plain number less 12; before noon it keeps its two digits.
std::string HistoryNameStem(const std::string& groupBase, const LocalDateTime& when);

// Writes the bytes to TimerData/Raw/fileName, making the folder when needed.
bool SaveRawUpload(const std::string& timerDataPath, const std::string& fileName, std::string_view bytes);

}  // namespace rc
