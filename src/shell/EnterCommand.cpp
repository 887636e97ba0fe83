// The Enter button: the one commit action, acting on whatever mode is on.
#include "files/GroupNames.h"
#include "files/HistoryNames.h"
#include "shell/EntryBoxes.h"
#include "files/FileUtils.h"
#include "files/FileIO.h"
#include "shell/Form1.h"
#include "base/Messages.h"
#include "base/Numbers.h"

namespace rc {
namespace {

// The number typed for a rank or profile, or nothing when the box is empty
// or the number is above the bound.
bool TypedNumberWithin(const Control& box, double bound) {
  if (box.Text().empty()) return false;
  return NumericValue(box.Text()) <= bound;
}

}  // namespace

void Form1::Command_Enter_Click() {
  if (StartListShown == 0 && RankMode == 1) {
    if (!TypedNumberWithin(Text_Athlete, 9)) return;
    RankTest();
    UpdateViewButtons();
    return;
  }
  if (StartListShown == 0 && ProfileMode == 1) {
    if (!TypedNumberWithin(Text_Athlete, 199)) return;
    ShowProfile();
    UpdateViewButtons();
    return;
  }
  if (StartListShown == 0 && SeasonMode == 1) {
    ShowSeason();
    UpdateViewButtons();
    return;
  }
  if (StartListShown == 0 && ScoreMode == 1) {
    // A score goes into the history the table holds, whatever Combo2's edit field says.
    if (!ResultsFile.Bound()) {
      Combo2.SetText("");
      Message(kChooseHistoryMessage);
      return;
    }
    CommitScore();
    return;
  }

  // Group update: store the typed athlete and save the group.
  const std::string groupText = Combo1.Text();
  if (groupText.empty() || groupText == "New Group") {
    Message(kGroupNameMissingMessage);
    return;
  }
  // The name is checked before any file is looked at under it: on Windows
  // even asking after "COM1.txt" reaches a serial port.
  if (const std::string problem = GroupNameProblem(groupText); !problem.empty()) {
    Message(problem);
    return;
  }
  const std::string target = GroupFileNameFor(groupText);
  // A second group whose name differs only in case would be the same file on
  // Windows: a data folder must work on both systems.
  if (const std::string other = GroupInOtherCase(ListTextFiles(UserDataPath, ""), target); !other.empty()) {
    Message(kGroupInOtherCaseMessage + other + kGroupInOtherCaseReason);
    return;
  }
  if (!EntryBoxesStorable(*this, true)) return;
  // Nothing changes before every question is answered: a Cancel leaves the
  // group, its file and the lists as they were.
  if (StartListShown == 0 && !Ask(kConfirmGroupUpdateQuestion)) return;
  if (!MayWriteGroupFile(target)) return;

  const AthleteTableType athletesBefore = AthleteTable;
  const auto namesBefore = TestNames;
  const std::string groupBefore = GroupFileName;
  GroupFileName = target;
  StoreAthleteFromBoxes();
  if (!WriteGroupFile()) {
    // Not stored: the tables stay those of their file, the typed athlete stays in the boxes.
    AthleteTable = athletesBefore;
    TestNames = namesBefore;
    GroupFileName = groupBefore;
    return;
  }
  FillHistoryList();
  StartListShown = 1;
  UpdateViewButtons();
  for (AthleteRow& row : AthleteTable) row.fill("");
  ReadGroupFile();  // the tables now hold exactly what was stored
  DrawScreenLines();
  ClearAthleteBoxes();
  Combo1.SetText(GroupFileName);
}

bool Form1::MayWriteGroupFile(const std::string& target) {
  if (target == GroupFile.name) return BoundFileUnchanged(GroupFile, UserDataPath);
  // Another group's file, or one that could not be read whole: only on the user's word.
  if (IsFile(JoinPath(UserDataPath, target))) return Ask(target + kReplaceGroupQuestion);
  return true;
}

}  // namespace rc
