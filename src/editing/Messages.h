// The messages of the entry and editing commands.
#pragma once

namespace rc {

inline constexpr const char* kGroupNameMissingMessage = "Group Name Missing";
inline constexpr const char* kChooseHistoryMessage = "Choose a Zozezov History";
inline constexpr const char* kConfirmGroupUpdateQuestion = "Are You Sure About Updating Data";
inline constexpr const char* kNoHistoryMessage = "No Zozezov History";
inline constexpr const char* kDeleteAthleteQuestion = "Delete Athlete ";
inline constexpr const char* kDeleteLineQuestion = "Delete Line ";

// A results history holds rows 1..199 only.
inline constexpr const char* kHistoryFullMessage = "Zozezov History Is Full: 199 Lines";
// Key columns and scores are 16-bit numbers.
inline constexpr const char* kScoreOutOfRangeMessage =
    "Athlete #, Score and Test ID # Must Lie Between -32768 and 32767";
inline constexpr const char* kNoLineSelectedMessage = "No Line Selected";

// After a file name: the file no longer holds what the table was read from or stored as.
inline constexpr const char* kChangedOnDiskMessage =
    " Was Changed Or Removed Outside This Program: Nothing Was Written. Choose It Again From The List.";
// After a group file name typed for Enter: it holds another start list than the one on screen.
inline constexpr const char* kReplaceGroupQuestion = " Already Exists: Replace It With The Start List On Screen?";
// Every history and raw copy of a group is named after it; longer names do not fit the file system.
inline constexpr int kMaxGroupNameBytes = 200;
inline constexpr const char* kGroupNameTooLongMessage = "Group Name Too Long: At Most 200 Characters";
// After a box's label: text the line- and comma-based files cannot hold.
inline constexpr const char* kControlCharacterMessage = ": Line Breaks, Tabs And Control Characters Cannot Be Stored";
inline constexpr const char* kCommaMessage = ": Commas Cannot Be Stored In Athlete Fields";

}  // namespace rc
