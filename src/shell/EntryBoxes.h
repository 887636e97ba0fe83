// The entry boxes checked before anything is stored from them.
#pragma once

#include <string>

namespace rc {

class Form1;

// Line ends at the end of a box's text are dropped from the box. Then every
// box that goes into the group file is checked: the message naming the
// first box whose text cannot be stored, or nothing when all can. The
// athlete boxes are checked only when withAthlete is true (in score entry
// they hold numbers that are not stored).
std::string EntryBoxesProblem(Form1& form, bool withAthlete);

}  // namespace rc
