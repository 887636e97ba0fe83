#include "shell/StoredFiles.h"

#include "base/Messages.h"
#include "files/FileIO.h"
#include "files/FileUtils.h"
#include "files/PreviousVersions.h"
#include "shell/Form1.h"

namespace rc {

void Form1::CheckFileExists(const std::string& name) {
  if (FileCheckForWriting == 0 && !IsFile(ResolveInCurrentFolder(name))) {
    if (!Ask(name + kFileDoesNotExistQuestion)) {
      ResolvedPath.clear();
      return;
    }
  }
  ResolvedPath = JoinPath(CurrentFolder, name);
}

std::optional<std::string> ReadStoredFile(Form1& form, const std::string& folder, const std::string& name) {
  if (const std::string problem = FileNameProblem(name); !name.empty() && !problem.empty()) {
    form.Message(problem);
    return std::nullopt;
  }
  form.CurrentFolder = folder;
  form.FileCheckForWriting = 0;
  form.CheckFileExists(name);
  if (form.ResolvedPath.empty()) {
    form.Message(kFileCancelledMessage);
    return std::nullopt;
  }
  auto bytes = ReadWholeFile(form.ResolvedPath);
  if (!bytes) form.Message(kErrorReadingFileMessage);
  return bytes;
}

bool WriteStoredFile(Form1& form, const std::string& path, const std::string& bytes) {
  // The version this write replaces is kept first. Where it cannot be kept
  // (a full disk, a read-only folder) nothing is written either: a wrong
  // score or Delete must always be undoable, and the coach is told that the
  // write failed, as for any other failed write.
  auto write = [&] { return WriteFileReplacing(path, bytes); };
  if (ChangeKeepingPrevious(path, form.Now(), &bytes, write) == KeptChange::Done) return true;
  form.Message(kErrorWritingFileMessage);
  return false;
}

}  // namespace rc
