// Ranking one test: fastest time or highest amount first.
#include <utility>

#include "editing/WorkingCopy.h"
#include "shell/Form1.h"
#include "shell/Numbers.h"

namespace rc {
namespace {

// The finish value as the comparison sees it: amounts as counted, times in seconds.
double RankingValue(const Form1& form, int row) {
  return form.RankTimes(0, row) / CellUnit(form.RankKeys(5, row), 0);
}

// Whether working-copy row a belongs before row b: times before amounts
// (a test that mixes them was typed under the wrong ID, and its times are
// what the test measures), times fastest first, amounts highest first.
// Equal values are never out of order, so they keep the order of the results.
bool RanksBefore(const Form1& form, int a, int b) {
  bool amountA = IsAmountKind(form.RankKeys(5, a));
  bool amountB = IsAmountKind(form.RankKeys(5, b));
  if (amountA != amountB) return amountB;
  double va = RankingValue(form, a);
  double vb = RankingValue(form, b);
  return amountA ? va > vb : va < vb;
}

}  // namespace

void Form1::RankTest() {
  double testId = NumericValue(Text_Athlete.Text());
  ViewMode = 0;  // the scroll position is taken from the complete results first
  BuildRankTable(testId);
  ShowWorkingCopy(*this);
}

void Form1::BuildRankTable(double testId) {
  FillWorkingCopy(
      *this, [&](int i) { return ResultKeys(4, i) == testId; },
      [&](int i) {
        // The values are taken from what the screen shows, so the ranking
        // orders exactly what the coach sees.
        const FormattedRow row = FormatRow(ResultKeys, ResultTimes, i, AthleteTable, TestNames);
        int kind = row.keyValues[5];
        for (int j = 0; j <= 8; ++j) {
          double shown = NumericValue(row.cells[static_cast<size_t>(j)]) * CellUnit(kind, j);
          RankTimes(j, RankRow) = ToInt32(shown).value_or(0);
        }
        for (int c = 0; c <= 5; ++c) RankKeys(c, RankRow) = ResultKeys(c, i);
      });
  if (RankCount <= 1) return;
  SwapDone = 1;
  while (SwapDone != 0) {
    SwapDone = 0;
    RankPass();
  }
}

void Form1::RankPass() {
  for (int p = 1; p <= RankCount - 1; ++p) {
    if (RanksBefore(*this, p + 1, p)) SwapRankRows(p);
  }
}

void Form1::SwapRankRows(int p) {
  for (int c = 0; c <= 5; ++c) std::swap(RankKeys(c, p), RankKeys(c, p + 1));
  for (int j = 0; j <= 8; ++j) std::swap(RankTimes(j, p), RankTimes(j, p + 1));
  SwapDone = 1;
}

}  // namespace rc
