// Ranking one test: fastest time or highest amount first.
#include "shell/WorkingCopy.h"
#include "shell/Form1.h"
#include "base/Numbers.h"

namespace rc {

void Form1::RankTest() {
  double testId = NumericValue(Text_Athlete.Text());
  ViewMode = 0;  // the scroll position is taken from the complete results first
  BuildRankTable(testId);
  ShowWorkingCopy(*this);
}

void Form1::BuildRankTable(double testId) {
  PutInWorkingCopy(*this, RankedRows(ResultKeys, ResultTimes, ResultCount, testId, AthleteTable, TestNames));
}

}  // namespace rc
