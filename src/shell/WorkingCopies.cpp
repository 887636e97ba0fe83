// Ranking one test and listing one athlete: tables made from the results
// table for the screen; no file is read or written.
#include "base/Numbers.h"
#include "editing/WorkingRows.h"
#include "shell/Form1.h"

namespace rc {
namespace {

// The number typed for a rank or profile, or nothing when the box is empty
// or the number is above the bound.
std::optional<double> TypedNumberWithin(const Control& box, double bound) {
  if (box.Text().empty()) return std::nullopt;
  const double value = NumericValue(box.Text());
  if (value > bound) return std::nullopt;
  return value;
}

}  // namespace

void Form1::RankTest() {
  const auto testId = TypedNumberWithin(Text_Athlete, kTestCount - 1);
  if (!testId) return;
  const ResultsTable& r = doc_.results;
  const StartList& names = ResultNames();
  doc_.working = {WorkingTableOf(RankedRows(r.keys, r.values, r.count, *testId, names.athletes, names.testNames)),
                  *testId};
  ScrollToEnd();
  Show(Screen::Ranking, EntryMode::Rank);
}

void Form1::ShowProfile() {
  const auto athlete = TypedNumberWithin(Text_Athlete, kAthleteRows - 1);
  if (!athlete) return;
  const ResultsTable& r = doc_.results;
  doc_.working = {WorkingTableOf(ProfileRows(r.keys, r.values, r.count, *athlete)), *athlete};
  ScrollToEnd();
  Show(Screen::Profile, EntryMode::Profile);
}

}  // namespace rc
