// Group Team with a results history on screen, for the tests of the screens
// and the edits: what a coach has after picking both from the lists.
#pragma once

#include <string>
#include <vector>

#include "support/Coach.h"

namespace rc::test {

inline const char* const kTeamHistory = "Team_01-15-2024_10_05_AM_.txt";

// Rows 1..count: SEQ r, athlete r % 200, test r % 10, a timed run of r
// seconds and 1 ms, so the SEQ column shows which rows are drawn.
inline std::vector<StoredRow> NumberedRows(int count) {
  std::vector<StoredRow> rows;
  for (int r = 1; r <= count; ++r) rows.push_back({r, r % 200, 0, 1, r % 10, 1, {std::to_string(r) + ".001"}});
  return rows;
}

// Athletes 1..count, athlete a named "Name a".
inline std::vector<Athlete> NumberedAthletes(int count) {
  std::vector<Athlete> athletes;
  for (int a = 1; a <= count; ++a) athletes.push_back({std::to_string(a), "Name " + std::to_string(a)});
  return athletes;
}

// "first".."last" as texts.
inline std::vector<std::string> Numbers(int first, int last) {
  std::vector<std::string> texts;
  for (int n = first; n <= last; ++n) texts.push_back(std::to_string(n));
  return texts;
}

// The SEQ column (columns 1..6) of the table's lines from line 4 on; a line
// without one ends it.
inline std::vector<std::string> Seqs(const Coach& c) {
  std::vector<std::string> seqs;
  const auto lines = c.CanvasLines();
  for (size_t k = 4; k < lines.size(); ++k) {
    std::string seq = lines[k].substr(0, 6);
    seq.erase(seq.find_last_not_of(' ') + 1);
    if (seq.empty()) break;
    seqs.push_back(seq);
  }
  return seqs;
}

// Team.txt with these athletes and the history kTeamHistory of these rows,
// both picked: the history's results table on screen.
struct TeamCoach : Coach {
  explicit TeamCoach(const std::vector<StoredRow>& rows, const std::vector<Athlete>& athletes = {},
                     const std::vector<std::string>& testNames = {})
      : Coach(Start::Later) {
    PutGroup("Team.txt", athletes, testNames);
    PutHistory(kTeamHistory, rows);
    StartProgram();
    PickGroup("Team.txt");
    PickHistory(kTeamHistory);
  }
};

inline const std::vector<std::string> kAthleteCaptions = {"Athlete #", "Name", "Age", "Height", "Weight", "Misc"};
inline const std::vector<std::string> kEmptyBoxes(6, "");
inline const std::vector<std::string> kTypedBoxes(6, "typed");

// "typed" in every athlete box.
inline void TypeIntoAthleteBoxes(Coach& c) { c.TypeAthlete({"typed", "typed", "typed", "typed", "typed", "typed"}); }

}  // namespace rc::test
