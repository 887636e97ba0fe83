// A coach's folder deep in Documents and a group name of 200 bytes: every
// path is far past the 260 characters of Windows' old limit, and still the
// group is stored, an upload stored with its raw copy, a score keeps its
// earlier version, a version is put back, the season reads the histories
// and an export is written twice.
#include <gtest/gtest.h>

#include "files/EarlierVersions.h"
#include "files/FileTestSupport.h"
#include "files/FileUtils.h"
#include "files/GroupHistories.h"
#include "files/HistoryNames.h"
#include "files/UnusedPath.h"
#include "files/VersionFiles.h"

namespace rc::test {
namespace {

TEST(WindowsLongPaths, EveryFileOperationWorksPastTwoHundredSixtyCharacters) {
  TempFolder temp;
  const std::string program =
      PathIn(temp.Path().string(), "Documents of a coach whose folder names are long enough\\Results Center");
  ASSERT_GT(program.size(), 100u);
  const std::string user = PathIn(program, "UserData"), timer = PathIn(program, "TimerData");
  ASSERT_TRUE(Files().MakeFolders(user));
  ASSERT_TRUE(Files().MakeFolders(timer));

  const std::string group(200, 'G');
  const std::string groupFile = group + ".txt";
  const std::string groupPath = PathIn(user, groupFile);
  ASSERT_GT(groupPath.size(), 300u);
  ASSERT_TRUE(WriteFileReplacing(groupPath, GroupBytes(groupFile, 3)));
  EXPECT_EQ(ListTextFiles(user, ""), std::vector<std::string>{groupFile});

  // An upload: its history and its raw copy.
  const LocalDateTime when{2026, 3, 1, 9, 0, 0};
  const std::string stem = UnusedHistoryStem(timer, HistoryNameStem(group, when));
  const std::string history = stem + ".txt", historyPath = PathIn(timer, history);
  ASSERT_TRUE(SaveRawUpload(timer, stem + ".bin", "the upload's bytes"));
  ASSERT_TRUE(WriteFileReplacing(historyPath, HistoryBytes(history, 4)));
  EXPECT_EQ(HistoryOfSameUpload(timer, group, "the upload's bytes"), history);
  EXPECT_EQ(UnusedHistoryStem(timer, HistoryNameStem(group, when)), stem + "2");

  // A score keeps the version it replaces; the version goes back.
  ASSERT_EQ(Replace(historyPath, HistoryBytes(history, 5), when), KeptChange::Done);
  const auto versions = EarlierVersionsOf(timer, StoredKind::History, history);
  ASSERT_EQ(versions.size(), 1u);
  EXPECT_EQ(VersionEntry(versions[0], false), "03-01-2026 09:00:00   4 rows; now 5");
  ASSERT_EQ(RestoreVersion(versions[0], {2026, 3, 1, 9, 0, 1}), KeptChange::Done);
  EXPECT_EQ(ReadWholeFile(historyPath), HistoryBytes(history, 4));
  const GroupHistories season = ReadGroupHistories(timer, group);
  ASSERT_EQ(season.read.size(), 1u);
  EXPECT_EQ(season.read[0].rows.size(), 4u);

  // A Delete of the group keeps it, and it comes back.
  ASSERT_EQ(Remove(groupPath, when), KeptChange::Done);
  EXPECT_FALSE(IsFile(groupPath));
  const auto kept = EarlierVersionsIn(user, StoredKind::GroupFile, [](const std::string&) { return true; });
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].fileName, groupFile);
  ASSERT_EQ(RestoreVersion(kept[0], when), KeptChange::Done);
  EXPECT_EQ(ReadWholeFile(groupPath), GroupBytes(groupFile, 3));

  // Two exports of the same name.
  const std::string exports = PathIn(program, "Exports");
  ASSERT_TRUE(Files().MakeFolders(exports));
  for (int n = 0; n < 2; ++n) ASSERT_TRUE(WriteFileReplacing(UnusedPath(exports, stem + "_Profile", ".csv"), "csv"));
  EXPECT_EQ(Files().FileNamesIn(exports).size(), 2u);

  // Left for the temporary folder's removal, which knows no long paths.
  for (const std::string& folder : {user, timer, exports, PathIn(user, "Previous"), PathIn(timer, "Previous"),
                                    PathIn(timer, "Raw")}) {
    for (const std::string& name : Files().FileNamesIn(folder)) Files().RemoveFile(PathIn(folder, name));
  }
}

// The long form passes a name to the file system as it is: the old path rules
// would drop a trailing dot and take "COM1.txt" for the serial port. That a
// file gets exactly such a name shows the long form is what the calls get,
// which is what lets them reach past 260 characters on Windows.
TEST(WindowsLongPaths, AbsolutePathsGoToTheSystemInTheirLongForm) {
  TempFolder folder;
  for (const std::string& name : {std::string("Team."), std::string("COM1.txt")}) {
    SCOPED_TRACE(name);
    const std::string path = PathIn(folder.Path().string(), name);
    ASSERT_TRUE(WriteFileReplacing(path, "bytes"));
    EXPECT_EQ(Files().FileNamesIn(folder.Path().string()), std::vector<std::string>{name});
    EXPECT_TRUE(IsFile(path));
    EXPECT_EQ(ReadWholeFile(path), "bytes");
    EXPECT_TRUE(Files().RemoveFile(path));
    EXPECT_TRUE(Files().FileNamesIn(folder.Path().string()).empty());
  }
}

}  // namespace
}  // namespace rc::test
