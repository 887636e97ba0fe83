#include "shell/StoredFiles.h"

#include "base/Messages.h"
#include "files/FileIO.h"
#include "files/FileUtils.h"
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
  if (!name.empty() && !IsSafeFileName(name)) {
    form.Message(kInvalidFileNameMessage);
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
  if (WriteFileReplacing(path, bytes)) return true;
  form.Message(kErrorWritingFileMessage);
  return false;
}

}  // namespace rc
