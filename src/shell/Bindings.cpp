// Which stored file each working table holds, and the check before a table
// is written back into its file.
#include <variant>

#include "files/FileIO.h"
#include "shell/Form1.h"
#include "base/Messages.h"

namespace rc {

// The bytes as read are kept so BoundFileUnchanged can later compare them with the disk.
void Form1::BindResults(const std::string& name, std::string bytes) {
  ResultsFile = FileBinding{name, std::move(bytes)};
  HistoryFileName = name;
  Combo2.SetText(name);
}

void Form1::UnbindResults() {
  ResultsFile = FileBinding{};
  HistoryFileName.clear();
  Combo2.SetText("");
}

// Values and counts are cleared before the history is unbound.
void Form1::EmptyResults() {
  ClearResultValues();
  ResultCount = 0;
  RankCount = 0;
  UnbindResults();
}

void Form1::BindGroup(const std::string& name, std::string bytes) { GroupFile = FileBinding{name, std::move(bytes)}; }

void Form1::UnbindGroup() { GroupFile = FileBinding{}; }

// True only when a file is bound and its bytes on disk still match. Otherwise the user is told,
// and that binding is dropped: results when it is ResultsFile, the group for any other binding.
bool Form1::BoundFileUnchanged(FileBinding& binding, const std::string& folder) {
  if (!binding.Bound()) return false;
  auto onDisk = ReadWholeFile(JoinPath(folder, binding.name));
  if (onDisk && *onDisk == binding.bytes) return true;
  Message(binding.name + kChangedOnDiskMessage);
  if (&binding == &ResultsFile) {
    UnbindResults();
  } else {
    UnbindGroup();
  }
  return false;
}

// Any CanvasBox item on the canvas counts as a marked selection.
bool Form1::SelectionMarked() const {
  for (const CanvasItem& item : Picture1.Items()) {
    if (std::holds_alternative<CanvasBox>(item)) return true;
  }
  return false;
}

}  // namespace rc
