// The rows of the start list: which of them the program lists, and how an
// athlete's line reads on the screen and on paper.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Tables.h"

namespace rc {

// The start-list screen's lines above its first athlete: group, date, a
// blank line, the ten test names and another blank line.
inline constexpr int kStartListFixedLines = 14;

// The start-list row an athlete number names, typed for Enter or read from
// a group file's line: the text must be wholly a number (blanks around it
// allowed) that rounds, halves to even, to 0..199 ("007" and "12.5" name rows
// 7 and 12). Nothing for any other text ("", "abc", "12b", "1e3", "200").
std::optional<int> AthleteRowOf(std::string_view number);

// A row the start list shows, prints and stores: field 0 holds a number
// below 200. Any other row is left out everywhere.
bool IsListedAthlete(const AthleteRow& row);

// The athlete's number as the start list shows it: " 12", "-2.5".
std::string ListedNumber(const AthleteRow& row);

enum class AthleteLineFor { Screen, Paper };

// "Athlete #  =   12   Name  =  Kim    Age  =  ..." for a listed row. On
// paper the number is followed by one blank more than on the screen.
std::string AthleteLine(const AthleteRow& row, AthleteLineFor where);

// The athlete as a question names it: the number as typed, then the name ("5 Eve First").
std::string AthleteNamed(const AthleteRow& row);

}  // namespace rc
