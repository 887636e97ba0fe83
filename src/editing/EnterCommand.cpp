// The Enter button: the one commit action, acting on whatever mode is on.
#include "editing/Messages.h"
#include "files/FileUtils.h"
#include "shell/Form1.h"
#include "shell/Numbers.h"

namespace rc {
namespace {

// The group text with ".txt" added unless it already ends in one of the
// spellings the group files have always used.
std::string GroupFileNameFor(const std::string& groupText) {
  if (groupText.size() >= 3) {
    std::string last = groupText.substr(groupText.size() - 3);
    if (last == "txt" || last == "TXT" || last == "Txt") return groupText;
  }
  return groupText + ".txt";
}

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
  if (StartListShown == 0 && ScoreMode == 1) {
    if (Combo2.Text().empty()) {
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
  if (!IsSafeFileName(groupText)) {
    Message(kInvalidFileNameMessage);
    return;
  }
  GroupFileName = GroupFileNameFor(groupText);
  FillHistoryList();
  if (StartListShown == 0 && !Ask(kConfirmGroupUpdateQuestion)) return;

  StartListShown = 1;
  UpdateViewButtons();
  StoreAthleteFromBoxes();
  WriteGroupFile();
  ReadGroupFile();  // the tables now hold exactly what was stored
  DrawScreenLines();
  ClearAthleteBoxes();
  Combo1.SetText(GroupFileName);
}

}  // namespace rc
