// Filling the working copy RankKeys/RankTimes from the results table, shared
// by the ranking and the athlete profile.
#pragma once

#include <functional>

#include "shell/Form1.h"

namespace rc {

// Visits results rows 1..ResultCount in order; every row that `takes` accepts and
// whose finish value is above 0 is handed to `copy` with RankRow as its place,
// after which RankRow moves on. RankCount then counts the copied rows (at
// least 1) and the rest of the working copy is cleared.
void FillWorkingCopy(Form1& form, const std::function<bool(int row)>& takes,
                     const std::function<void(int row)>& copy);

// The working copy comes on screen: the scroll bar goes to its end and the
// table is drawn from RankKeys/RankTimes.
void ShowWorkingCopy(Form1& form);

}  // namespace rc
