// Earlier Versions: the versions kept in Previous, offered to choose one
// and put it back. Which versions: those of the file on screen (the bound
// history on the results screen, the bound group file on the start list),
// or, with no file on screen, those of every file of the group, deleted ones
// included. A version put back is shown as choosing its file from its list
// shows it.
#include "base/Messages.h"
#include "files/EarlierVersions.h"
#include "files/HistoryNames.h"
#include "files/NameCase.h"
#include "shell/Form1.h"

namespace rc {

void Form1::Command_Versions_Click() {
  const std::string& timerData = folders_.timerData;
  const std::string& userData = folders_.userData;
  std::vector<EarlierVersion> versions;
  std::string prompt;
  bool everyFile = false;
  const bool results = view_.screen == Screen::Results || view_.screen == Screen::Ranking ||
                       view_.screen == Screen::Profile;
  if (results && doc_.resultsFile.Bound()) {
    versions = EarlierVersionsOf(timerData, StoredKind::History, doc_.resultsFile.name);
    prompt = kVersionsOfPrompt + doc_.resultsFile.name;
  } else if (view_.screen == Screen::StartList && doc_.groupFile.Bound()) {
    versions = EarlierVersionsOf(userData, StoredKind::GroupFile, doc_.groupFile.name);
    prompt = kVersionsOfPrompt + doc_.groupFile.name;
  } else {
    everyFile = true;
    const std::string group = doc_.group;
    const std::string base = GroupBaseName(group);
    auto groups = EarlierVersionsIn(userData, StoredKind::GroupFile,
                                    [&](const std::string& name) { return group.empty() || SameName(name, group); });
    auto histories = EarlierVersionsIn(timerData, StoredKind::History, [&](const std::string& name) {
      return group.empty() || IsHistoryNameOf(name, base);
    });
    versions = MergedNewestFirst(histories, groups);
    prompt = (group.empty() ? std::string(kVersionsOfEveryFilePrompt) : kVersionsOfGroupPrompt + group) +
             kVersionsDeletedIncluded;
  }
  if (versions.empty()) {
    Message(kNoEarlierVersionsMessage);
    return;
  }
  std::vector<std::string> entries;
  for (const EarlierVersion& version : versions) entries.push_back(VersionEntry(version, everyFile));
  const auto chosen = Choose(prompt + kVersionsPromptEnd, entries);
  if (!chosen || *chosen >= versions.size()) return;

  // The version chosen, by value: it is put back into its own file, keeping
  // the version it replaces, whatever the window shows meanwhile.
  const EarlierVersion version = versions[*chosen];
  if (RestoreVersion(version, Now()) != KeptChange::Done) {
    Message(kErrorWritingFileMessage);
    return;
  }
  if (version.kind == StoredKind::History) {
    // As picking the history: a mode lit goes on, on the history put back
    // (a wrong score taken back is typed again in score entry).
    FillHistoryList();
    ShowHistory(version.fileName, view_.mode);
    return;
  }
  // A group file put back is chosen from the group list, as the coach would.
  FillGroupList();
  for (int i = 0; i < Combo1.ListCount(); ++i) {
    if (SameName(Combo1.List(i), version.fileName)) {
      Combo1.SetListIndexFromView(i);
      Combo1.SetText(Combo1.List(i));
      Combo1_Click();
      return;
    }
  }
}

}  // namespace rc
