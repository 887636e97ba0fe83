// The group list (Combo1) and the results-history list (Combo2).
#include <chrono>

#include "base/Messages.h"
#include "files/FileIO.h"
#include "files/FileSystem.h"
#include "files/FileUtils.h"
#include "files/HistoryNames.h"
#include "files/PreviousVersions.h"
#include "shell/Form1.h"

namespace rc {
namespace {

constexpr const char* kNewGroup = "New Group";

bool IsPlainDelete(int keyCode, int shift) { return keyCode == kKeyDelete && shift == 0; }

}  // namespace

void Form1::FillGroupList() {
  Combo1.Clear();
  Combo1.AddItem(kNewGroup);
  for (const std::string& name : ListTextFiles(folders_.userData, "")) Combo1.AddItem(name);
}

std::vector<std::string> Form1::HistoriesOf(const std::string& groupFile) {
  // Only the names the program makes for this group: a group "U16" must not
  // list, or load, the histories of a group "U16_girls". Without a group,
  // nothing matches.
  std::vector<std::string> histories;
  if (groupFile.size() >= 4) {
    const std::string base = GroupBaseName(groupFile);
    for (std::string& name : ListTextFiles(folders_.timerData, base + "_")) {
      if (IsHistoryNameOf(name, base)) histories.push_back(std::move(name));
    }
  }
  if (histories.empty()) histories.emplace_back();
  return histories;
}

void Form1::FillHistoryList() {
  Combo2.Clear();
  for (const std::string& name : HistoriesOf(doc_.group)) Combo2.AddItem(name);
  Combo2.SetText(doc_.resultsFile.name);  // the list shows the binding, never decides it
}

void Form1::ResetForNewGroup() {
  doc_.startList.athletes = AthleteTableType{};
  ClearAthleteBoxes();
  ClearTestNames();
  platform_.clock.Wait(std::chrono::milliseconds(100));
}

void Form1::ClearTestNames() {
  for (int k = 0; k < kTestCount; ++k) TextEvent(k).SetText("");
  doc_.startList.testNames = {};
}

void Form1::Combo1_Click() {
  if (Combo1.ListIndex() < 0) return;  // nothing chosen
  const std::string chosen = Combo1.List(Combo1.ListIndex());

  if (chosen == kNewGroup) {
    ResetForNewGroup();
    EmptyResults();
    doc_.groupFile = FileBinding{};
    doc_.group.clear();
    FillHistoryList();  // a new group has no histories yet
    Show(Screen::StartList, EntryMode::Athletes);
    return;
  }

  const bool hadGroup = !doc_.group.empty();
  doc_.group = chosen;
  FillHistoryList();
  // Whatever the results table held belongs to the group before: it gives
  // way to this group's last history, or to nothing.
  const std::string last = Combo2.ListCount() > 0 ? Combo2.List(Combo2.ListCount() - 1) : "";
  if (hadGroup && !last.empty()) {
    LoadHistory(last);
  } else if (hadGroup || doc_.resultsFile.Bound()) {
    EmptyResults();
  }
  doc_.startList.athletes = AthleteTableType{};
  ClearTestNames();  // a file that cannot be read must not keep the last group's names
  LoadGroup(chosen);
  // A group picked opens at its top: its name, the date and the test names.
  VScroll1.SetValue(0);
  Show(Screen::StartList, EntryMode::Athletes);
  ClearAthleteBoxes();
}

void Form1::Combo2_Click() {
  if (Combo2.ListIndex() < 0) return;  // nothing chosen
  if (Combo1.Text().empty()) {
    Combo2.SetText(doc_.resultsFile.name);  // the pick loaded nothing
    Message(kGroupNameMissingMessage);
    return;
  }
  // A mode lit stays: it acts on the history picked, which is on screen.
  ShowHistory(Combo2.List(Combo2.ListIndex()), view_.mode);
}

void Form1::ShowHistory(const std::string& name, EntryMode mode) {
  LoadHistory(name);
  Show(Screen::Results, mode);
}

bool Form1::DeleteListedFile(const std::string& folder, const FileBinding& target, bool bound) {
  if (target.name.empty()) {
    Message(kFileNameMissingMessage);
    return false;
  }
  if (const std::string problem = FileNameProblem(target.name); !problem.empty()) {
    Message(problem);
    return false;
  }
  const std::string path = JoinPath(folder, target.name);
  // A file the coach locked is kept, on both editions alike: nothing to ask.
  if (Files().IsReadOnly(path)) {
    Message(target.name + kReadOnlyNotDeletedMessage);
    return false;
  }
  // What the question names, as it stands now: after OK exactly that goes, or nothing.
  const auto asked = ReadWholeFile(path);
  if (!Ask(kDeleteFileQuestion + target.name)) return false;
  const FileBinding& now = bound ? doc_.resultsFile : FileBinding{doc_.group, target.bytes, 0};
  if (now.name != target.name || now.bytes != target.bytes || ReadWholeFile(path) != asked) {
    Message(target.name + kTargetChangedMessage);
    return false;
  }
  // Kept first, so that a wrong Delete can be undone.
  // A file that stays keeps the screen, the lists and the bindings as they are.
  auto remove = [&] { return Files().RemoveFile(path); };
  switch (ChangeKeepingPrevious(path, Now(), nullptr, remove)) {
    case KeptChange::NotKept:
      Message(kErrorWritingFileMessage);
      return false;
    case KeptChange::Failed:
      Message(kErrorDeletingFileMessage);
      return false;
    case KeptChange::Done:
      break;
  }
  return true;
}

void Form1::Combo1_KeyUp(int keyCode, int shift) {
  if (!IsPlainDelete(keyCode, shift)) return;
  // The group named is the one chosen, whether or not its file could be read.
  if (!DeleteListedFile(folders_.userData, FileBinding{doc_.group, {}, 0}, false)) return;
  // The start list stays on screen, but it is no file's any more: neither
  // the next Enter nor a score may make the deleted file again unasked.
  doc_.groupFile = FileBinding{};
  doc_.group.clear();
  FillGroupList();
  Combo1.SetText("");
  FillHistoryList();
  Redraw();
}

void Form1::Combo2_KeyUp(int keyCode, int shift) {
  if (!IsPlainDelete(keyCode, shift)) return;
  // The history that goes is the one the table holds, as it is now.
  const FileBinding target = doc_.resultsFile;
  if (!DeleteListedFile(folders_.timerData, target, true)) return;
  EmptyResults();
  FillHistoryList();
  // Its table, and whatever was made from it, is gone: the modes end.
  if (IsResultsScreen(view_.screen)) {
    Show(Screen::Results, EntryMode::Athletes);
  } else {
    Redraw();
  }
}

}  // namespace rc
