// The working copy RankKeys/RankTimes, shared by the ranking and the athlete profile.
#pragma once

#include <vector>

#include "editing/WorkingRows.h"
#include "shell/Form1.h"

namespace rc {

// The rows go to rows 1.. of the working copy; RankCount counts them (at
// least 1: an empty choice shows the cleared row 1) and the rest is cleared.
void PutInWorkingCopy(Form1& form, const std::vector<WorkingRow>& rows);

// The working copy comes on screen: the scroll bar goes to its end and the
// table is drawn from RankKeys/RankTimes.
void ShowWorkingCopy(Form1& form);

}  // namespace rc
