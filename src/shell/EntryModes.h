// Leaving rank, profile and score entry, shared by the screen buttons.
#pragma once

#include "shell/Form1.h"

namespace rc {

// Unpaints the three mode buttons, switches every entry mode off, empties the
// athlete boxes and gives the labels their normal captions.
void EndEntryModes(Form1& form);

// What every mode button does first: the other two modes end (flag off,
// button unpainted) and the instructions are left.
void EndOtherModes(Form1& form, const Control& pressed);

}  // namespace rc
