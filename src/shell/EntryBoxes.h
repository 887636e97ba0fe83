// The entry boxes checked before anything is stored from them.
#pragma once

namespace rc {

class Form1;

// Line ends at the end of a box's text are dropped from the box. Then every
// box that goes into the group file is checked: true when all can be stored;
// otherwise the user is told which box holds what, and false. The athlete
// boxes are checked only when withAthlete is true (in score entry they hold
// numbers that are not stored).
bool EntryBoxesStorable(Form1& form, bool withAthlete);

}  // namespace rc
