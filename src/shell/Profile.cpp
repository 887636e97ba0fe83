// One athlete's results, in the order of the results history.
#include "shell/WorkingCopy.h"
#include "shell/Form1.h"
#include "base/Numbers.h"

namespace rc {

void Form1::ShowProfile() {
  double athlete = NumericValue(Text_Athlete.Text());
  BuildProfileTable(athlete);
  ShowWorkingCopy(*this);
}

void Form1::BuildProfileTable(double athlete) {
  PutInWorkingCopy(*this, ProfileRows(ResultKeys, ResultTimes, ResultCount, athlete));
}

}  // namespace rc
