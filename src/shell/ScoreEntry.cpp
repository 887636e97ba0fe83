// Scores typed in by hand and appended to the results history on screen.
#include "base/Messages.h"
#include "base/Numbers.h"
#include "editing/EntryText.h"
#include "editing/ResultRows.h"
#include "files/FileIO.h"
#include "shell/EntryBoxes.h"
#include "shell/Form1.h"

namespace rc {

void Form1::CommitScore() {
  if (doc_.results.count >= kMaxResultRows) {
    Message(kHistoryFullMessage);
    return;
  }
  // A score belongs to an athlete of the start list's numbers.
  if (!TypedAthleteRow(Text_Athlete.Text())) {
    Message(kAthleteNumberMessage);
    return;
  }
  const auto athlete = ToInt16(NumericValue(Text_Athlete.Text()));
  const auto score = ToInt16(NumericValue(Text_Name.Text()));
  const auto testId = ToInt16(NumericValue(Text_Age.Text()));
  if (!athlete || !score || !testId) {
    Message(kScoreOutOfRangeMessage);
    return;
  }
  // The test-name boxes go into the group file with the score.
  if (const std::string problem = EntryBoxesProblem(*this, false); !problem.empty()) {
    Message(problem);
    return;
  }
  if (!BoundFileUnchanged(doc_.resultsFile, folders_.timerData)) return;

  ResultsTable edited = doc_.results;
  AppendScoreRow(edited, *athlete, *score, *testId);

  // The test ID stays, so a series of scores for one test needs only the
  // athlete number and the score each time.
  Text_Athlete.SetText("");
  Text_Name.SetText("");
  StartList list = doc_.startList;
  StoreAthleteFromBoxes(list);
  // Test names typed meanwhile go into the group file the start list holds,
  // and only there; a start list with lines it could not read is saved by
  // Enter, which asks first.
  if (list.testNames != doc_.startList.testNames) {
    doc_.startList.testNames = list.testNames;
    if (doc_.groupFile.Bound() && doc_.groupFile.name == doc_.group && doc_.groupFile.leftOutLines == 0 &&
        BoundFileUnchanged(doc_.groupFile, folders_.userData)) {
      if (StoreStartList(doc_.group, doc_.startList)) Combo1.SetText(doc_.group);
    }
  }

  // A score not stored is not kept: the table still matches its file.
  if (StoreResults(doc_.resultsFile.name, edited)) doc_.results = edited;
  Redraw();
}

}  // namespace rc
