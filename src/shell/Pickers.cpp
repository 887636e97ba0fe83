// The group list (Combo1) and the results-history list (Combo2).
#include <chrono>

#include "files/FileSystem.h"
#include "files/HistoryNames.h"
#include "files/FileUtils.h"
#include "files/FileIO.h"
#include "files/PreviousVersions.h"
#include "shell/Form1.h"
#include "base/Messages.h"

namespace rc {
namespace {

constexpr const char* kNewGroup = "New Group";

bool IsPlainDelete(int keyCode, int shift) { return keyCode == kKeyDelete && shift == 0; }

// The Delete key in either list: true when the user agreed and the file was
// (if it could be) deleted. A failed deletion reports nothing of its own; the
// refreshed list shows whether the file went.
bool DeleteChosenFile(Form1& form, const std::string& folder, const std::string& name) {
  if (name.empty()) {
    form.Message(kFileNameMissingMessage);
    return false;
  }
  if (const std::string problem = FileNameProblem(name); !problem.empty()) {
    form.Message(problem);
    return false;
  }
  if (!form.Ask(kDeleteFileQuestion + name)) return false;
  form.CurrentFolder = folder;
  std::string path = JoinPath(folder, name);
  // Kept first, so that a wrong Delete is undone by copying the file back.
  auto remove = [&] { return Files().RemoveFile(path); };
  if (ChangeKeepingPrevious(path, form.Now(), nullptr, remove) == KeptChange::NotKept) {
    form.Message(kErrorWritingFileMessage);
    return false;
  }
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
  // Only the names the program makes for this group: a group "U16" must not
  // list, or load, the histories of a group "U16_girls". Without a group,
  // nothing matches.
  HistoryFiles.clear();
  if (GroupFileName.size() >= 4) {
    const std::string base = GroupBaseName(GroupFileName);
    for (std::string& name : ListTextFiles(TimerDataPath, base + "_")) {
      if (IsHistoryNameOf(name, base)) HistoryFiles.push_back(std::move(name));
    }
  }
  if (HistoryFiles.empty()) HistoryFiles.emplace_back();
  Combo2.Clear();
  for (const std::string& name : HistoryFiles) Combo2.AddItem(name);
  Combo2.SetText(ResultsFile.name);  // the list shows the binding, never decides it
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
    EmptyResults();
    UnbindGroup();
    GroupFileName.clear();
    FillHistoryList();  // a new group has no histories yet
    DrawScreenLines();
    return;
  }

  bool hadGroup = !GroupFileName.empty();
  GroupFileName = chosen;
  FillHistoryList();
  // Whatever the results table held belongs to the group before: it gives
  // way to this group's last history, or to nothing.
  std::string last = HistoryFiles.back();
  if (hadGroup && !last.empty()) {
    HistoryFileName = last;
    ClearResultValues();
    ReadHistoryFile();
  } else if (hadGroup || ResultsFile.Bound()) {
    EmptyResults();
  }
  for (AthleteRow& row : AthleteTable) row.fill("");
  ClearTestNames();  // a file that cannot be read must not keep the last group's names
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
    Combo2.SetText(ResultsFile.name);  // the pick loaded nothing
    Message(kGroupNameMissingMessage);
    return;
  }
  ShowHistory(Combo2.List(Combo2.ListIndex()));
}

void Form1::ShowHistory(const std::string& name) {
  HistoryFileName = name;
  StartListShown = 0;
  ViewMode = 0;  // a ranking, profile or season of the table before is not this history's
  UpdateViewButtons();
  ClearResultValues();
  ReadHistoryFile();
  RedrawCurrentScreen();
}

void Form1::Combo1_KeyUp(int keyCode, int shift) {
  if (!IsPlainDelete(keyCode, shift)) return;
  if (!DeleteChosenFile(*this, UserDataPath, GroupFileName)) return;
  // The start list stays on screen, but it is no file's any more: neither
  // the next Enter nor a score may make the deleted file again unasked.
  UnbindGroup();
  GroupFileName.clear();
  FillGroupList();
  Combo1.SetText("");
  FillHistoryList();
  RedrawCurrentScreen();
}

void Form1::Combo2_KeyUp(int keyCode, int shift) {
  if (!IsPlainDelete(keyCode, shift)) return;
  // The history that goes is the one on screen.
  if (!DeleteChosenFile(*this, TimerDataPath, ResultsFile.name)) return;
  EmptyResults();
  FillHistoryList();
  RedrawCurrentScreen();
}

}  // namespace rc
