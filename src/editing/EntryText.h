// What the entry boxes may hand to the stored files. The group file keeps one
// test name a line and one athlete a line with its fields split at commas,
// so a line break, tab or other control character in any box, or a comma in
// an athlete field, would move or lose what follows it.
#pragma once

namespace rc {

class Form1;

// Line ends at the end of a box's text (a spreadsheet cell pastes as "text"
// CR LF) are dropped from the box. Then every box that goes into the group
// file is checked: true when all can be stored; otherwise the user is told
// which box holds what, and false. The athlete boxes are checked only when
// withAthlete is true (in score entry they hold numbers that are not stored).
bool EntryBoxesStorable(Form1& form, bool withAthlete);

}  // namespace rc
