// Earlier versions of a stored file, on real files: kept in Previous beside
// it before each change, the last 20 of each file, numbered as they are made
// so that no two collide; without that copy the change is not made.
#include <gtest/gtest.h>

#include <cstdio>

#include "files/FileIO.h"
#include "files/FileTestSupport.h"
#include "files/PreviousVersions.h"

namespace rc::test {
namespace {

namespace fs = std::filesystem;

const char* const kHistory = "Team_01-15-2024_10_05_AM_.txt";

// Replaces the file at path with bytes, keeping the version it replaces.
KeptChange Replace(const fs::path& path, const std::string& bytes, const LocalDateTime& now) {
  return ChangeKeepingPrevious(path.string(), now, &bytes, [&] { return WriteFileReplacing(path.string(), bytes); });
}

LocalDateTime At(int second) { return {2024, 1, 15, 10, 5, second}; }

TEST(PreviousVersions, TheLastTwentyOfEachFileAreKeptUnderNamesThatNeverCollide) {
  TempFolder folder;
  const fs::path history = folder.Path() / kHistory, group = folder.Path() / "Team.txt";
  const fs::path previous = folder.Path() / "Previous";
  // A group file beside the history: its versions are counted apart.
  WriteBytes(group, "group 0");
  ASSERT_EQ(Replace(group, "group 1", At(0)), KeptChange::Done);
  WriteBytes(history, "history 0");
  std::vector<std::string> written;  // what the history held before each write
  for (int n = 0; n < 25; ++n) {
    written.push_back(ReadBytes(history));
    const int second = n < 3 ? 0 : n;  // three writes within one second
    ASSERT_EQ(Replace(history, "history " + std::to_string(n + 1), At(second)), KeptChange::Done);
    if (n == 2) {
      // Writes within one second get numbers of their own instead of replacing
      // each other; the numbers run on across the folder's files.
      EXPECT_EQ(FolderNames(previous), (std::vector<std::string>{"Team_01-15-2024_10_05_AM__2024-01-15_10-05-00_v2.txt",
                                                                 "Team_01-15-2024_10_05_AM__2024-01-15_10-05-00_v3.txt",
                                                                 "Team_01-15-2024_10_05_AM__2024-01-15_10-05-00_v4.txt",
                                                                 "Team_2024-01-15_10-05-00_v1.txt"}));
    }
  }

  std::vector<std::string> names = FolderNames(previous);
  ASSERT_EQ(names.size(), 21u);
  EXPECT_EQ(names.back(), "Team_2024-01-15_10-05-00_v1.txt");
  EXPECT_EQ(ReadBytes(previous / names.back()), "group 0");
  names.pop_back();
  // The five oldest went: the three of second 0 and those of seconds 3 and 4.
  for (size_t i = 0; i < names.size(); ++i) {
    const int second = static_cast<int>(i) + 5;
    char want[80];
    std::snprintf(want, sizeof want, "Team_01-15-2024_10_05_AM__2024-01-15_10-05-%02d_v%d.txt", second, second + 2);
    EXPECT_EQ(names[i], want);
    EXPECT_EQ(ReadBytes(previous / names[i]), written[static_cast<size_t>(second)]);
    EXPECT_TRUE(IsVersionOf(names[i], kHistory));
    EXPECT_FALSE(IsVersionOf(names[i], "Team.txt"));
  }
  EXPECT_TRUE(IsVersionOf("Team_2024-01-15_10-05-00_v1.txt", "Team.txt"));
  EXPECT_FALSE(IsVersionOf("Team_2024-01-15_10-05-00_v1.txt", kHistory));
}

TEST(PreviousVersions, NothingIsKeptWhereNothingWouldBeLost) {
  TempFolder folder;
  const fs::path file = folder.Path() / kHistory;
  EXPECT_EQ(Replace(file, "new", At(0)), KeptChange::Done) << "no file before: nothing to keep";
  EXPECT_EQ(Replace(file, "new", At(1)), KeptChange::Done) << "the same bytes again";
  EXPECT_EQ(ReadBytes(file), "new");
  EXPECT_FALSE(fs::exists(folder.Path() / "Previous"));
}

// Where the version cannot be kept the change is not made; a change that
// fails takes its copy away again.
TEST(PreviousVersions, WithoutTheKeptVersionNothingIsChanged) {
  TempFolder folder;
  const fs::path file = folder.Path() / kHistory;
  WriteBytes(file, "old");
  WriteBytes(folder.Path() / "Previous", "a file where the folder would be");
  bool changed = false;
  EXPECT_EQ(ChangeKeepingPrevious(file.string(), At(0), nullptr, [&] { return changed = true; }), KeptChange::NotKept);
  EXPECT_FALSE(changed);
  EXPECT_EQ(ReadBytes(file), "old");

  fs::remove(folder.Path() / "Previous");
  EXPECT_EQ(ChangeKeepingPrevious(file.string(), At(0), nullptr, [] { return false; }), KeptChange::Failed);
  EXPECT_EQ(ReadBytes(file), "old");
  EXPECT_TRUE(FolderNames(folder.Path() / "Previous").empty());
}

TEST(PreviousVersions, ADeletedFileIsKeptFirst) {
  TempFolder folder;
  const fs::path file = folder.Path() / "Team.txt";
  WriteBytes(file, "athletes");
  EXPECT_EQ(ChangeKeepingPrevious(file.string(), At(7), nullptr, [&] { return fs::remove(file); }), KeptChange::Done);
  EXPECT_EQ(FolderNames(folder.Path()), std::vector<std::string>{"Previous"});
  EXPECT_EQ(ReadBytes(folder.Path() / "Previous" / "Team_2024-01-15_10-05-07_v1.txt"), "athletes");
}

// A group name of 200 bytes makes history names of over 220; their versions
// still fit a file name of 255 bytes, temporary name included.
TEST(PreviousVersions, TheLongestNamesStillGetTheirVersions) {
  TempFolder folder;
  const std::string history = std::string(200, 'L') + "_01-15-2024_10_05_AM_9999.txt";
  const fs::path file = folder.Path() / history;
  WriteBytes(file, "1");
  ASSERT_EQ(Replace(file, "2", At(0)), KeptChange::Done);
  ASSERT_EQ(Replace(file, "3", At(0)), KeptChange::Done);
  const auto names = FolderNames(folder.Path() / "Previous");
  ASSERT_EQ(names.size(), 2u);
  for (const std::string& name : names) {
    EXPECT_LE(name.size() + 23, 255u);
    EXPECT_TRUE(IsVersionOf(name, history));
  }
}

// A Previous folder that links elsewhere, or a link among the versions:
// keeping and pruning never follow one out of the data folder.
TEST(PreviousVersions, KeepingAndPruningNeverActThroughALink) {
  TempFolder folder, elsewhere;
  const fs::path history = folder.Path() / kHistory, previous = folder.Path() / "Previous";
  auto versionName = [](int n) { return "Team_01-15-2024_10_05_AM__2024-01-15_10-05-00_v" + std::to_string(n) + ".txt"; };
  for (int n = 1; n <= 25; ++n) WriteBytes(elsewhere.Path() / versionName(n), "elsewhere " + std::to_string(n));
  const std::vector<std::string> elsewhereBefore = FolderNames(elsewhere.Path());
  WriteBytes(history, "history 0");
  std::error_code error;
  fs::create_directory_symlink(elsewhere.Path(), previous, error);
  if (error) GTEST_SKIP() << "no symbolic links here: " << error.message();

  EXPECT_EQ(Replace(history, "history 1", At(1)), KeptChange::NotKept);
  EXPECT_EQ(ReadBytes(history), "history 0");
  DropOldVersions(history.string(), "");
  EXPECT_EQ(FolderNames(elsewhere.Path()), elsewhereBefore) << "nothing written or deleted through the link";

  // A link among real versions, where the oldest would be: pruning passes it by.
  fs::remove(previous);
  fs::create_directory(previous);
  fs::create_symlink(elsewhere.Path() / versionName(1), previous / versionName(1));
  for (int n = 2; n <= 20; ++n) WriteBytes(previous / versionName(n), "version " + std::to_string(n));
  ASSERT_EQ(Replace(history, "history 1", At(1)), KeptChange::Done);
  const std::vector<std::string> names = FolderNames(previous);
  EXPECT_EQ(names.size(), 20u);
  EXPECT_NE(std::find(names.begin(), names.end(), versionName(1)), names.end()) << "the link stays";
  EXPECT_EQ(std::find(names.begin(), names.end(), versionName(2)), names.end()) << "the oldest file went instead";
  EXPECT_EQ(FolderNames(elsewhere.Path()), elsewhereBefore);
  EXPECT_EQ(ReadBytes(elsewhere.Path() / versionName(1)), "elsewhere 1");
}

}  // namespace
}  // namespace rc::test
