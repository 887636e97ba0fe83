// Steps that put the window into a state, one text each, for the screenshot
// driver (tools/screenshot --step "...") and for tests that read better as a script:
//   click NAME              a mouse click on a button
//   type NAME TEXT          key presses into a text or combo box (TEXT may hold blanks)
//   choose NAME ITEM        picks the list entry ITEM, or #N for the entry at index N
//   key NAME [MOD+]KEY      press and release, e.g. "key Picture1 Delete", "key Combo1 Shift+Delete"
//   canvas X Y              mouse-down on Picture1 at X, Y twips
//   scroll N                move VScroll1 to position N, as the user drags it
//   tick [N]                N ticks of Timer1 (1 without N)
//   answer ok|cancel        the answer to the next question
//   wait MS                 lets the window run for MS milliseconds
//   open NAME               opens the drop-down list of a list box
//   hold MS                 the next message box stays open MS milliseconds before it is answered
//   defer STEP              runs STEP a moment after the steps are done, so a screenshot can
//                           catch what it opens (a question box stays open with "hold")
#pragma once

#include <string>

#include "window/support/WindowHarness.h"

namespace rc::test {

// Runs one step; returns what is wrong with it, or an empty text when it ran.
std::string RunStep(WindowHarness& window, const std::string& step);

}  // namespace rc::test
