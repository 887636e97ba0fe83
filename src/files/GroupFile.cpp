// Storing and loading the current group's start list.
#include "files/FileUtils.h"
#include "files/GroupFormat.h"
#include "shell/Form1.h"

namespace rc {

void Form1::WriteGroupFile() {
  // Checked first, so an unusable name reaches neither CheckFileExists nor the write.
  if (!IsSafeFileName(GroupFileName)) {
    Message(kInvalidFileNameMessage);
    return;
  }
  CurrentFolder = UserDataPath;
  FileCheckForWriting = 1;
  CheckFileExists(GroupFileName);
  std::string bytes = BuildGroupFileBytes(GroupFileName, FormatDate(Now()), TestNames, AthleteTable);
  // The group list is refilled only when the write succeeded.
  if (WriteStoredFile(*this, ResolvedPath, bytes)) FillGroupList();
}

void Form1::ReadGroupFile() {
  auto bytes = ReadStoredFile(*this, UserDataPath, GroupFileName);
  if (!bytes) return;
  GroupFileContents contents = ParseGroupFile(*bytes);
  // A file without a START line leaves the test names and athletes as they were.
  if (!contents.hasStart) return;
  for (size_t k = 0; k < contents.testNames.size(); ++k) TestNames[k] = contents.testNames[k];
  for (const auto& athlete : contents.athletes) {
    // Rows the file does not name keep whatever the table already held; nothing here clears them.
    AthleteRow& row = AthleteTable[static_cast<size_t>(athlete.row)];
    for (size_t field = 0; field < 6; ++field) row[field] = athlete.fields[field];
  }
  // Names and athletes read before a short file ended are already loaded; only the athlete boxes
  // are not refilled.
  if (contents.readError) {
    Message("Error Reading File");
    return;
  }
  FillAthleteBoxes();
}

}  // namespace rc
