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
  std::vector<EarlierVersion> versions;
  std::string prompt;
  bool everyFile = false;
  if (InstructionsShown == 0 && StartListShown == 0 && ResultsFile.Bound()) {
    versions = EarlierVersionsOf(TimerDataPath, StoredKind::History, ResultsFile.name);
    prompt = kVersionsOfPrompt + ResultsFile.name;
  } else if (InstructionsShown == 0 && StartListShown != 0 && GroupFile.Bound()) {
    versions = EarlierVersionsOf(UserDataPath, StoredKind::GroupFile, GroupFile.name);
    prompt = kVersionsOfPrompt + GroupFile.name;
  } else {
    everyFile = true;
    const std::string group = GroupFileName;
    const std::string base = GroupBaseName(group);
    auto groups = EarlierVersionsIn(UserDataPath, StoredKind::GroupFile,
                                    [&](const std::string& name) { return group.empty() || SameName(name, group); });
    auto histories = EarlierVersionsIn(TimerDataPath, StoredKind::History, [&](const std::string& name) {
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
  const auto chosen = platform_.dialogs.ChooseFromList(prompt + kVersionsPromptEnd, entries);
  if (!chosen || *chosen >= versions.size()) return;

  const EarlierVersion& version = versions[*chosen];
  if (RestoreVersion(version, Now()) != KeptChange::Done) {
    Message(kErrorWritingFileMessage);
    return;
  }
  if (version.kind == StoredKind::History) {
    if (!GroupFileName.empty()) FillHistoryList();
    ShowHistory(version.fileName);
    return;
  }
  FillGroupList();
  for (int i = 0; i < Combo1.ListCount(); ++i) {
    if (SameName(Combo1.List(i), version.fileName)) {
      Combo1.SetListIndexFromView(i);
      Combo1.SetText(Combo1.List(i));  // the window shows the choice, as the list's own pick does
      Combo1_Click();
      return;
    }
  }
}

}  // namespace rc
