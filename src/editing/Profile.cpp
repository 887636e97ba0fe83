// One athlete's results, in the order of the results history.
#include "editing/ResultRows.h"
#include "editing/WorkingCopy.h"
#include "shell/Form1.h"
#include "shell/Numbers.h"

namespace rc {

void Form1::ShowProfile() {
  double athlete = NumericValue(Text_Athlete.Text());
  BuildProfileTable(athlete);
  ShowWorkingCopy(*this);
}

void Form1::BuildProfileTable(double athlete) {
  FillWorkingCopy(
      *this, [&](int i) { return ResultKeys(1, i) == athlete; },
      [&](int i) { CopyResultRow(ResultKeys, ResultTimes, i, RankKeys, RankTimes, RankRow); });
}

}  // namespace rc
