// Athletes pasted from a spreadsheet onto the start list: rows of cells
// separated by tabs (athlete #, name, age, height, weight, misc), lines ended
// by CR LF, LF or CR, an optional header row first. Each row is checked as
// Enter checks the boxes; what cannot be stored is listed with the reason and
// nothing of it is taken.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Tables.h"

namespace rc {

struct PastedAthlete {
  size_t row = 0;    // the start-list row: the athlete number
  AthleteRow fields;  // 0..5 as pasted, without blanks at either end; 6 empty
};

struct RefusedRow {
  int line = 0;        // counted from 1 in the pasted text
  std::string text;    // the row as pasted, its cells joined by blanks
  std::string reason;  // a message text
};

struct PastedRoster {
  std::vector<PastedAthlete> athletes;  // in the order pasted
  std::vector<int> replaced;            // numbers of listed athletes the paste would replace, ascending
  std::vector<RefusedRow> refused;
  bool headerSkipped = false;
};

// The athletes the text holds for the start list given (which it does not
// change). The first row is a header, and skipped, when none of its cells is
// a number ("Athlete #", "Name", ...). An athlete # is a whole or decimal number from 0 to
// 199, kept as pasted ("007" is athlete 7), as Enter keeps it. Empty rows are
// skipped; empty cells at a row's end are no cells. A cell in double quotes
// (a spreadsheet's way of copying a line break) is read to its closing quote.
PastedRoster ReadPastedAthletes(std::string_view text, const AthleteTableType& startList);

}  // namespace rc
