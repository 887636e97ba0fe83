// The group list (Combo1) and the results-history list (Combo2).
#include <chrono>
#include <filesystem>

#include "files/FileUtils.h"
#include "shell/Folders.h"
#include "shell/Form1.h"

namespace rc {
namespace {

constexpr const char* kNewGroup = "New Group";
// Combo2's text after a results history could not be read: the table on
// screen is then no longer that file, so a score or a deleted line must not
// be written into it.
constexpr const char* kNoHistoryText = "";

bool IsPlainDelete(int keyCode, int shift) { return keyCode == kKeyDelete && shift == 0; }

// The Delete key in either list: true when the user agreed and the file was
// (if it could be) deleted. A failed deletion reports nothing of its own; the
// refreshed list shows whether the file went.
bool DeleteChosenFile(Form1& form, const std::string& folder, const std::string& name) {
  if (name.empty()) {
    form.Message("File Name Missing");
    return false;
  }
  if (!IsSafeFileName(name)) {
    form.Message(kInvalidFileNameMessage);
    return false;
  }
  if (!form.Ask("Delete File  " + name)) return false;
  form.CurrentFolder = folder;
  std::string path = JoinPath(folder, name);
  std::error_code error;
  if (IsFile(path)) std::filesystem::remove(path, error);
  return true;
}

}  // namespace

void Form1::FillGroupList() {
  CurrentFolder = UserDataPath;
  GroupFiles = ListTextFiles(UserDataPath, "");
  Combo1.Clear();
  Combo1.AddItem(kNewGroup);
  for (const std::string& name : GroupFiles) Combo1.AddItem(name);
}

void Form1::FillHistoryList() {
  CurrentFolder = TimerDataPath;
  // Every history name is the group's name and "_"; the "_" keeps group A
  // from listing the histories of group AB. Without a group, nothing matches.
  if (GroupFileName.size() >= 4) {
    HistoryFiles = ListTextFiles(TimerDataPath, GroupFileName.substr(0, GroupFileName.size() - 4) + "_");
  } else {
    HistoryFiles = {""};
  }
  Combo2.Clear();
  for (const std::string& name : HistoryFiles) Combo2.AddItem(name);
  CurrentFolder = UserDataPath;
}

void Form1::ResetForNewGroup() {
  ClearResultValues();
  for (AthleteRow& row : AthleteTable) row.fill("");
  ClearAthleteBoxes();
  ClearTestNames();
  platform_.clock.Wait(std::chrono::milliseconds(100));
}

void Form1::ClearTestNames() {
  for (int k = 0; k < kTestCount; ++k) {
    TextEvent(k).SetText("");
    TestNames[static_cast<size_t>(k)] = TextEvent(k).Text();
  }
}

void Form1::Combo1_Click() {
  if (Combo1.ListIndex() < 0) return;  // nothing chosen
  InstructionsShown = 0;
  Command_Instructions.SetBackColour(Colour::ButtonFace());
  StartListShown = 1;
  UpdateViewButtons();
  std::string chosen = Combo1.List(Combo1.ListIndex());

  if (chosen == kNewGroup) {
    ResetForNewGroup();
    ResultCount = 0;
    RankCount = 0;
    GroupFileName.clear();
    DrawScreenLines();
    return;
  }

  bool hadGroup = !GroupFileName.empty();
  GroupFileName = chosen;
  FillHistoryList();
  if (hadGroup) {
    HistoryFileName = Combo2.List(Combo2.ListCount() - 1);
    if (!HistoryFileName.empty()) {
      Combo2.SetText(HistoryFileName);
      ClearResultValues();
      if (!ReadHistoryFile()) Combo2.SetText(kNoHistoryText);
    }
  }
  for (AthleteRow& row : AthleteTable) row.fill("");
  ReadGroupFile();
  VScroll1.SetValue(VScroll1.Max());
  DrawScreenLines();
  ClearAthleteBoxes();
}

void Form1::Combo2_Click() {
  if (Combo2.ListIndex() < 0) return;  // nothing chosen
  InstructionsShown = 0;
  Command_Instructions.SetBackColour(Colour::ButtonFace());
  if (Combo1.Text().empty()) {
    Message("Group Name Missing");
    return;
  }
  HistoryFileName = Combo2.List(Combo2.ListIndex());
  StartListShown = 0;
  UpdateViewButtons();
  ClearResultValues();
  if (!ReadHistoryFile()) Combo2.SetText(kNoHistoryText);
  RedrawCurrentScreen();
}

void Form1::Combo1_KeyUp(int keyCode, int shift) {
  if (!IsPlainDelete(keyCode, shift)) return;
  if (DeleteChosenFile(*this, UserDataPath, GroupFileName)) FillGroupList();
}

void Form1::Combo2_KeyUp(int keyCode, int shift) {
  if (!IsPlainDelete(keyCode, shift) || !DeleteChosenFile(*this, TimerDataPath, HistoryFileName)) return;
  FillHistoryList();
  ClearResultValues();
  ResultCount = 0;
  RankCount = 0;
  RedrawCurrentScreen();
}

}  // namespace rc
