// What the entry boxes may hand to the stored files. The group file keeps one
// test name a line and one athlete a line with its fields split at commas,
// so a line break, tab or other control character in any box, or a comma in
// an athlete field, would move or lose what follows it.
#pragma once

#include <optional>
#include <string>

namespace rc {

// The text without the line ends at its end (a spreadsheet cell pastes as
// "text" CR LF).
std::string WithoutTrailingLineEnds(std::string text);

// The message for a box (named label) whose text cannot be stored, or
// nothing. Athlete fields (splitAtCommas) may not hold a comma either.
std::string StorageProblem(const std::string& text, const std::string& label, bool splitAtCommas);

// The start-list row an athlete number typed names: the rule a group file's
// line is read by too (base/StartListRows.h, AthleteRowOf).
std::optional<int> TypedAthleteRow(const std::string& text);

}  // namespace rc
