// Storing and loading the current group's start list.
#include "files/FileUtils.h"
#include "shell/StoredFiles.h"
#include "files/GroupFormat.h"
#include "shell/Form1.h"
#include "base/Messages.h"

namespace rc {

bool Form1::WriteGroupFile() {
  if (const std::string problem = FileNameProblem(GroupFileName); !problem.empty()) {
    Message(problem);
    return false;
  }
  CurrentFolder = UserDataPath;
  FileCheckForWriting = 1;
  CheckFileExists(GroupFileName);
  std::string bytes = BuildGroupFileBytes(GroupFileName, FormatDate(Now()), TestNames, AthleteTable);
  if (!WriteStoredFile(*this, ResolvedPath, bytes)) return false;
  BindGroup(GroupFileName, std::move(bytes));
  FillGroupList();
  return true;
}

bool Form1::ReadGroupFile() {
  auto bytes = ReadStoredFile(*this, UserDataPath, GroupFileName);
  GroupFileContents contents = bytes ? ParseGroupFile(*bytes) : GroupFileContents{};
  for (size_t k = 0; k < contents.testNames.size(); ++k) TestNames[k] = contents.testNames[k];
  for (const auto& athlete : contents.athletes) {
    AthleteRow& row = AthleteTable[static_cast<size_t>(athlete.row)];
    for (size_t field = 0; field < 6; ++field) row[field] = athlete.fields[field];
  }
  // The boxes show what the tables now hold, read whole or not.
  FillAthleteBoxes();
  // Only a file read whole binds the start list: what was read of a broken
  // file, saved over it, would lose the rest of its athletes and test names.
  if (!bytes || !contents.hasStart || contents.readError) {
    if (bytes) Message(kErrorReadingFileMessage);
    UnbindGroup();
    return false;
  }
  BindGroup(GroupFileName, std::move(*bytes));
  return true;
}

}  // namespace rc
