// Scores typed in by hand and appended to the results history on screen.
#include "shell/EntryBoxes.h"
#include "editing/ResultRows.h"
#include "files/FileUtils.h"
#include "files/FileIO.h"
#include "shell/Form1.h"
#include "base/Messages.h"
#include "base/Numbers.h"
#include "shell/EntryModes.h"

namespace rc {

void Form1::Command_Score_Click() {
  EndOtherModes(*this, Command_Score);
  if (StartListShown == 1) return;  // scores go into a results history only

  ClearAthleteBoxes();
  if (ScoreMode == 0) {
    ScoreMode = 1;
    Command_Score.SetBackColour(ActiveButtonColour);
    Label_Athlete.SetText("Athlete #");
    Label_Name.SetText("Score");
    Label_Age.SetText("Test ID #");
    Label_Height.SetText("");
    Label_Weight.SetText("");
    Label_Misc.SetText("");
  } else {
    ScoreMode = 0;
    Command_Score.SetBackColour(Colour::ButtonFace());
    RestoreEntryLabels();
  }
}

void Form1::CommitScore() {
  if (ResultCount >= kMaxResultRows) {
    Message(kHistoryFullMessage);
    return;
  }
  auto athlete = ToInt16(NumericValue(Text_Athlete.Text()));
  auto score = ToInt16(NumericValue(Text_Name.Text()));
  auto testId = ToInt16(NumericValue(Text_Age.Text()));
  if (!athlete || !score || !testId) {
    Message(kScoreOutOfRangeMessage);
    return;
  }
  // The test-name boxes go into the group file with the score.
  if (!EntryBoxesStorable(*this, false)) return;
  if (!BoundFileUnchanged(ResultsFile, TimerDataPath)) return;

  ResultsBeforeEdit before(ResultKeys, ResultTimes, ResultCount, RankCount);
  ResultCount = ResultCount + 1;
  int r = ResultCount;
  // The sequence number (key 0) is left as the row held it.
  ResultKeys(1, r) = *athlete;
  ResultKeys(2, r) = r > 1 ? ResultKeys(2, r - 1) : int16_t{0};
  ResultKeys(3, r) = 1;
  ResultKeys(4, r) = *testId;
  ResultKeys(5, r) = kKindWordAmount;
  ResultTimes(0, r) = *score;
  for (int j = 1; j <= 8; ++j) ResultTimes(j, r) = 0;

  // The test ID stays, so a series of scores for one test needs only the
  // athlete number and the score each time.
  Text_Athlete.SetText("");
  Text_Name.SetText("");
  StoreAthleteFromBoxes();
  // The start list is written only into the file it holds.
  if (GroupFile.Bound() && GroupFile.name == GroupFileName && BoundFileUnchanged(GroupFile, UserDataPath)) {
    if (WriteGroupFile()) Combo1.SetText(GroupFileName);
  }

  HistoryFilePath = JoinPath(TimerDataPath, ResultsFile.name);
  if (!WriteHistoryFile()) before.Restore();
  DrawResultTable();
  Combo2.SetText(ResultsFile.name);  // the list refresh may have replaced it
}

}  // namespace rc
