// Names of the results histories and of the raw uploads kept beside them.
#pragma once

#include <string>
#include <string_view>

#include "base/Platform.h"

namespace rc {

// The folder inside TimerData that keeps every upload's bytes as received.
inline constexpr const char* kRawUploadFolder = "Raw";
inline constexpr const char* kNoGroupName = "NoGroup";

// The group file a typed group name is stored as: the text with ".txt" added
// unless it already ends in ".txt" in any case, so that every group file is
// one the group list shows ("Teamtxt" is "Teamtxt.txt").
std::string GroupFileNameFor(const std::string& groupText);

// The group file name less its last four characters (its ".txt").
std::string GroupBaseName(const std::string& groupFileName);

// group, "_", mm-dd-yyyy, "_", hour, "_", minutes, "_", AM or PM, "_": the
// name of a new results history without its extension. From noon on the hour
// is a plain number less 12; before noon it keeps its two digits.
std::string HistoryNameStem(const std::string& groupBase, const LocalDateTime& when);

// true when name is one the program makes for the group: groupBase, "_", a
// date mm-dd-yyyy, "_", an hour of one or two digits, "_", two digits of
// minutes, "_", AM or PM, "_", an optional counter and ".txt" (any case). The
// histories of group "U16_girls" are therefore never those of group "U16".
bool IsHistoryNameOf(const std::string& name, const std::string& groupBase);

// The group a history's name was made for, as its base ("Team" of
// "Team_01-15-2024_10_05_AM_.txt"); empty for a name the program never makes.
std::string GroupBaseOfHistory(const std::string& name);

// The stem itself, or the stem with the first counter 2, 3, ... for which
// neither a results history nor a raw copy exists yet: a second upload in the
// same minute never replaces the first.
std::string UnusedHistoryStem(const std::string& timerDataPath, const std::string& stem);

// The name of the history stored with a raw copy ("Team_…_PM_.bin", with or
// without its folder): the copy's name with ".txt" for ".bin".
std::string HistoryNameOfRawCopy(const std::string& rawPath);

// Writes the bytes to TimerData/Raw/fileName, making the folder when needed.
bool SaveRawUpload(const std::string& timerDataPath, const std::string& fileName, std::string_view bytes);

}  // namespace rc
