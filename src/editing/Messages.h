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

}  // namespace rc
