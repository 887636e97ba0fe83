// The Enter button: the one commit action. What it does is what the lit
// mode and the box captions say, and nothing else.
#include "base/Messages.h"
#include "base/Numbers.h"
#include "base/StartListRows.h"
#include "editing/EntryText.h"
#include "files/FileIO.h"
#include "files/FileUtils.h"
#include "files/GroupNames.h"
#include "files/HistoryNames.h"
#include "shell/EntryBoxes.h"
#include "shell/Form1.h"

namespace rc {

void Form1::Command_Enter_Click() {
  switch (view_.mode) {
    case EntryMode::Rank:
      RankTest();
      return;
    case EntryMode::Profile:
      ShowProfile();
      return;
    case EntryMode::Season:
      ShowSeason();
      return;
    case EntryMode::Score:
      // A score goes into the history the table holds, whatever Combo2's edit field says.
      if (!doc_.resultsFile.Bound()) {
        Combo2.SetText("");
        Message(kChooseHistoryMessage);
        return;
      }
      CommitScore();
      return;
    case EntryMode::Athletes:
      SaveGroupFromBoxes();
      return;
  }
}

std::optional<std::string> Form1::TypedGroupFile() {
  const std::string groupText = Combo1.Text();
  if (groupText.empty() || groupText == "New Group") {
    Message(kGroupNameMissingMessage);
    return std::nullopt;
  }
  // The name is checked before any file is looked at under it: on Windows
  // even asking after "COM1.txt" reaches a serial port.
  if (const std::string problem = GroupNameProblem(groupText); !problem.empty()) {
    Message(problem);
    return std::nullopt;
  }
  const std::string target = GroupFileNameFor(groupText);
  // A second group whose name differs only in case would be the same file on
  // Windows: a data folder must work on both systems.
  if (const std::string other = GroupInOtherCase(ListTextFiles(folders_.userData, ""), target); !other.empty()) {
    Message(kGroupInOtherCaseMessage + other + kGroupInOtherCaseReason);
    return std::nullopt;
  }
  return target;
}

void Form1::SaveGroupFromBoxes() {
  const auto target = TypedGroupFile();
  if (!target) return;
  if (const std::string problem = EntryBoxesProblem(*this, true); !problem.empty()) {
    Message(problem);
    return;
  }
  if (!Text_Athlete.Text().empty() && !TypedAthleteRow(Text_Athlete.Text())) {
    Message(kAthleteNumberMessage);
    return;
  }
  // Nothing changes before every question is answered: a Cancel leaves the
  // group, its file and the lists as they were.
  if (view_.screen != Screen::StartList && !Ask(kConfirmGroupUpdateQuestion)) return;
  // A listed athlete's number alone takes the athlete off the list: as Delete
  // does, only on the coach's word about exactly the athlete it names (who
  // may have expected a profile).
  if (const auto row = AthleteTakenOffByBoxes()) {
    const AthleteRow asked = doc_.startList.athletes[*row];
    if (!Ask(kDeleteAthleteQuestion + AthleteNamed(asked))) return;
    if (doc_.startList.athletes[*row] != asked) {
      Message(kDeleteAthleteQuestion + asked[0] + kTargetChangedMessage);
      return;
    }
  }
  StartList list = doc_.startList;
  StoreAthleteFromBoxes(list);
  if (!SaveStartList(*target, list)) return;  // the typed athlete stays in the boxes
  ClearAthleteBoxes();
}

bool Form1::SaveStartList(const std::string& target, const StartList& list) {
  const std::string path = JoinPath(folders_.userData, target);
  if (target == doc_.groupFile.name) {
    if (!BoundFileUnchanged(doc_.groupFile, folders_.userData)) return false;
    const FileBinding asked = doc_.groupFile;
    if (asked.leftOutLines > 0) {
      if (!Ask(target + ": " + std::to_string(asked.leftOutLines) + kDropLinesQuestion)) return false;
      if (doc_.groupFile != asked || ReadWholeFile(path) != asked.bytes) {
        Message(target + kTargetChangedMessage);
        return false;
      }
    }
  } else if (IsFile(path)) {
    // Another group's file, or one that could not be read whole: only on the coach's word.
    const auto asked = ReadWholeFile(path);
    if (!Ask(target + kReplaceGroupQuestion)) return false;
    if (ReadWholeFile(path) != asked) {
      Message(target + kTargetChangedMessage);
      return false;
    }
  }
  if (!StoreStartList(target, list)) return false;
  doc_.group = target;
  FillHistoryList();
  doc_.startList.athletes = AthleteTableType{};
  LoadGroup(target);  // the tables now hold exactly what was stored
  Show(Screen::StartList, EntryMode::Athletes);
  Combo1.SetText(target);
  return true;
}

}  // namespace rc
