// An upload whose bytes are those of one already stored for the group: the
// coach decides whether it is stored again.
#include "shell/Form1.h"
#include "base/Messages.h"

namespace rc {
namespace {

// The rows in use of a results table.
struct TableRows {
  KeyTable keys;
  ValueTable values;
  int count = 0;
};

bool SameRows(const TableRows& a, const Form1& form) {
  if (a.count != form.ResultCount) return false;
  for (int r = 1; r <= a.count && r <= kMaxResultRows; ++r) {
    for (int c = 0; c <= 5; ++c) {
      if (a.keys(c, r) != form.ResultKeys(c, r)) return false;
    }
    for (int c = 0; c <= 8; ++c) {
      if (a.values(c, r) != form.ResultTimes(c, r)) return false;
    }
  }
  return true;
}

}  // namespace

void Form1::AskAboutSameUpload(const std::string& history, const std::string& raw) {
  // The question opens after the tick; until it is answered the timer goes on
  // ticking, and bytes nobody asked for may replace the table meanwhile.
  // Then the answer is about an upload no longer on screen, whose bytes are
  // stored already: nothing is done.
  auto shown = std::make_shared<TableRows>(TableRows{ResultKeys, ResultTimes, ResultCount});
  AskThen(kAlreadyStoredQuestion + history + kStoreAgainQuestion, [this, history, raw, shown](bool again) {
    if (ResultsFile.Bound() || !SameRows(*shown, *this)) return;
    if (again) {
      StoreUpload(raw, true, true);
    } else {
      ShowHistory(history);  // as picking it from the list: the table is that history
    }
  });
}

}  // namespace rc
