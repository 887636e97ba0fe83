#include "shell/WorkingCopy.h"

#include "editing/ResultRows.h"

namespace rc {

void PutInWorkingCopy(Form1& form, const std::vector<WorkingRow>& rows) {
  int r = 0;
  for (const WorkingRow& row : rows) {
    ++r;
    for (int c = 0; c <= 5; ++c) form.RankKeys(c, r) = row.keys[static_cast<size_t>(c)];
    for (int j = 0; j <= 8; ++j) form.RankTimes(j, r) = row.values[static_cast<size_t>(j)];
  }
  form.RankCount = r > 0 ? r : 1;
  for (int clear = r + 1; clear <= kMaxResultRows; ++clear) ClearResultRow(form.RankKeys, form.RankTimes, clear);
}

void ShowWorkingCopy(Form1& form) {
  form.ComputeVisibleRange();
  form.VScroll1.SetValue(form.VScroll1.Max());
  form.ViewMode = 1;
  form.DrawResultTable();
}

}  // namespace rc
