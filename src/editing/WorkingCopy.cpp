#include "editing/WorkingCopy.h"

#include <algorithm>

#include "editing/ResultRows.h"

namespace rc {

void FillWorkingCopy(Form1& form, const std::function<bool(int row)>& takes,
                     const std::function<void(int row)>& copy) {
  form.RankRow = 1;
  // Rows above ResultCount hold leftovers of earlier tables, never results.
  const int rows = std::min(form.ResultCount, kMaxResultRows);
  for (int i = 1; i <= rows; ++i) {
    if (!takes(i) || form.ResultTimes(0, i) <= 0) continue;
    copy(i);
    ++form.RankRow;
  }
  form.RankCount = form.RankRow > 1 ? form.RankRow - 1 : 1;
  // An empty selection still shows one line: the cleared row 1.
  for (int r = form.RankRow; r <= kMaxResultRows; ++r) ClearResultRow(form.RankKeys, form.RankTimes, r);
}

void ShowWorkingCopy(Form1& form) {
  form.ComputeVisibleRange();
  form.VScroll1.SetValue(form.VScroll1.Max());
  form.ViewMode = 1;
  form.DrawResultTable();
}

}  // namespace rc
