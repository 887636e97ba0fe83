// Which earlier versions are kept: the newest 20 of each file, newest by the
// order in which the program made them, whatever the PC's clock said; each
// file in a pool of its own, however long its name; and the versions that
// earlier releases named still counted, oldest first.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "files/EarlierVersions.h"
#include "files/FileTestSupport.h"
#include "files/VersionFiles.h"

namespace rc::test {
namespace {

namespace fs = std::filesystem;

// The bytes of every file in Previous.
std::multiset<std::string> KeptBytes(const fs::path& previous) {
  std::multiset<std::string> kept;
  for (const std::string& name : FolderNames(previous)) kept.insert(ReadBytes(previous / name));
  return kept;
}

LocalDateTime At(int year, int second) { return {year, 3, 1, 9, 0, second}; }

TEST(VersionPools, AClockSetWrongEitherWayNeverCostsTheNewestVersions) {
  struct Case {
    const char* what;
    int yearBefore, yearAfter;  // the clock's year for the first 20 changes, then for the rest
  } cases[] = {{"a year ahead, then put right", 2027, 2026}, {"right, then set back", 2026, 2020}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    const std::string path = folder / "Team_03-01-2026_09_00_AM_.txt";
    std::vector<std::string> contents;  // what the file held, in turn
    for (int n = 0; n <= 21; ++n) contents.push_back(HistoryBytes("Team_03-01-2026_09_00_AM_.txt", 3, 100 * n));
    ASSERT_TRUE(WriteFileReplacing(path, contents[0]));
    for (int n = 1; n <= 20; ++n) ASSERT_EQ(Replace(path, contents[n], At(c.yearBefore, n)), KeptChange::Done);
    // A score and then a wrong Delete, with the clock the other way.
    ASSERT_EQ(Replace(path, contents[21], At(c.yearAfter, 0)), KeptChange::Done);
    ASSERT_EQ(Remove(path, At(c.yearAfter, 1)), KeptChange::Done);

    // The 20 newest: what the file held before each of the last 20 changes,
    // the deleted file included.
    EXPECT_EQ(KeptBytes(folder.Path() / "Previous"),
              std::multiset<std::string>(contents.begin() + 2, contents.end()));
    const auto versions = EarlierVersionsOf(folder.Path().string(), StoredKind::History, "Team_03-01-2026_09_00_AM_.txt");
    ASSERT_EQ(versions.size(), 20u);
    EXPECT_EQ(ReadBytes(folder.Path() / "Previous" / versions[0].versionName), contents[21]) << "the newest first";
    EXPECT_EQ(ReadBytes(folder.Path() / "Previous" / versions[1].versionName), contents[20]);
    EXPECT_EQ(versions[0].version.when.year, c.yearAfter) << "the clock's time is shown as it was";
  }
}

TEST(VersionPools, ManyVersionsInOneSecondAllKeepTheirOwnNames) {
  TempFolder folder;
  const std::string path = folder / "Team.txt";
  std::vector<std::string> contents;
  for (int n = 0; n <= 30; ++n) contents.push_back(GroupBytes("Team.txt", n + 1));
  ASSERT_TRUE(WriteFileReplacing(path, contents[0]));
  for (int n = 1; n <= 30; ++n) ASSERT_EQ(Replace(path, contents[n], At(2026, 7)), KeptChange::Done);
  const fs::path previous = folder.Path() / "Previous";
  EXPECT_EQ(KeptBytes(previous), std::multiset<std::string>(contents.begin() + 10, contents.end() - 1));
  for (const std::string& name : FolderNames(previous)) {
    EXPECT_EQ(name.rfind("Team_2026-03-01_09-00-07_v", 0), 0u) << name;
    EXPECT_TRUE(IsVersionOf(name, "Team.txt")) << name;
  }
}

// A 190-byte group's two histories of one morning begin alike for over 200
// bytes; each keeps 20 versions of its own, named so that each says its file.
TEST(VersionPools, LongFileNamesKeepAPoolEach) {
  TempFolder folder;
  const std::string group(190, 'G');
  const std::string first = group + "_03-01-2026_09_00_AM_.txt", second = group + "_03-01-2026_09_05_AM_.txt";
  ASSERT_TRUE(WriteFileReplacing(folder / first, HistoryBytes(first, 1)));
  ASSERT_TRUE(WriteFileReplacing(folder / second, HistoryBytes(second, 1)));
  for (int n = 1; n <= 20; ++n) Replace(folder / first, HistoryBytes(first, 1 + n), At(2026, n));
  for (int n = 1; n <= 5; ++n) Replace(folder / second, HistoryBytes(second, 1 + n), At(2026, 30 + n));

  std::map<std::string, int> perFile;
  for (const EarlierVersion& v : EarlierVersionsIn(folder.Path().string(), StoredKind::History,
                                                   [](const std::string&) { return true; })) {
    ++perFile[v.fileName];
    EXPECT_NE(IsVersionOf(v.versionName, first), IsVersionOf(v.versionName, second)) << v.versionName;
    EXPECT_LE(v.versionName.size() + 23, 255u) << "room for the temporary name";
  }
  EXPECT_EQ(perFile, (std::map<std::string, int>{{first, 20}, {second, 5}}));
  EXPECT_EQ(FolderNames(folder.Path() / "Previous").size(), 25u);
}

// Versions named by earlier releases ("Team_2027-01-01_08-00-00.txt", a
// second in the same second "..._2") are listed after the program's own
// and go first; one that may belong to another file whose long name begins
// alike is listed but never deleted.
TEST(VersionPools, VersionsOfEarlierReleasesAreListedAndGoFirst) {
  TempFolder folder;
  const fs::path previous = folder.Path() / "Previous";
  fs::create_directories(previous);
  const std::vector<std::string> old = {"Team_2027-01-01_08-00-00.txt", "Team_2027-01-01_08-00-00_2.txt",
                                        "Team_2027-01-01_08-00-01.txt"};
  for (size_t i = 0; i < old.size(); ++i) WriteBytes(previous / old[i], GroupBytes("Team.txt", 40 + static_cast<int>(i)));
  const std::string longName = std::string(210, 'L') + ".txt";
  const std::string oldOfLong = std::string(202, 'L') + "_2027-01-01_08-00-00.txt";  // cut as they were
  WriteBytes(previous / oldOfLong, GroupBytes(longName, 1));

  const std::string team = folder / "Team.txt";
  ASSERT_TRUE(WriteFileReplacing(team, GroupBytes("Team.txt", 1)));
  Replace(team, GroupBytes("Team.txt", 2), At(2026, 0));
  auto versions = EarlierVersionsOf(folder.Path().string(), StoredKind::GroupFile, "Team.txt");
  std::vector<std::string> names;
  for (const auto& v : versions) names.push_back(v.versionName);
  EXPECT_EQ(names, (std::vector<std::string>{"Team_2026-03-01_09-00-00_v1.txt", old[2], old[1], old[0]}));
  EXPECT_EQ(VersionEntry(versions[3], false), "01-01-2027 08:00:00   40 athletes; now 2");

  // Nineteen more: the three old ones go, oldest first.
  for (int n = 1; n <= 17; ++n) Replace(team, GroupBytes("Team.txt", 2 + n), At(2026, n));
  EXPECT_EQ(EarlierVersionsOf(folder.Path().string(), StoredKind::GroupFile, "Team.txt").back().versionName, old[1]);
  for (int n = 18; n <= 19; ++n) Replace(team, GroupBytes("Team.txt", 2 + n), At(2026, n));
  versions = EarlierVersionsOf(folder.Path().string(), StoredKind::GroupFile, "Team.txt");
  EXPECT_EQ(versions.size(), 20u);
  for (const auto& v : versions) EXPECT_GT(v.version.number, 0u) << v.versionName;

  // The long file's old version is listed with its versions and outlives them.
  ASSERT_TRUE(WriteFileReplacing(folder / longName, GroupBytes(longName, 1)));
  for (int n = 1; n <= 21; ++n) Replace(folder / longName, GroupBytes(longName, 1 + n), At(2026, n));
  versions = EarlierVersionsOf(folder.Path().string(), StoredKind::GroupFile, longName);
  ASSERT_EQ(versions.size(), 21u);
  EXPECT_EQ(versions.back().versionName, oldOfLong);
}

// A version renamed by hand with a number as long as the program's or longer
// stopped the numbering: the next copies got names no listing read, so they
// were neither listed nor pruned. A number longer than ours is an older
// version; past the highest number the copies keep that number.
TEST(VersionPools, VersionNumbersOfAnyLengthNeverStopNumberingListingOrPruning) {
  struct Case {
    const char* what;
    std::string number;
    std::string nextCopy;  // the name of the copy after it
  } cases[] = {
      {"longer than ours", "1234567890123456789012345", "Team_2026-03-01_09-00-01_v2.txt"},
      {"more than 64 bits hold", "99999999999999999999", "Team_2026-03-01_09-00-01_v2.txt"},
      {"the highest of ours", "999999999999999999", "Team_2026-03-01_09-00-01_v999999999999999999.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    const fs::path previous = folder.Path() / "Previous";
    const std::string team = folder / "Team.txt";
    ASSERT_TRUE(WriteFileReplacing(team, GroupBytes("Team.txt", 1)));
    ASSERT_EQ(Replace(team, GroupBytes("Team.txt", 2), At(2026, 0)), KeptChange::Done);
    const std::string byHand = "Team_2026-03-01_08-59-59_v" + c.number + ".txt";
    WriteBytes(previous / byHand, GroupBytes("Team.txt", 50));

    ASSERT_EQ(Replace(team, GroupBytes("Team.txt", 3), At(2026, 1)), KeptChange::Done);
    auto versions = EarlierVersionsOf(folder.Path().string(), StoredKind::GroupFile, "Team.txt");
    std::vector<std::string> names;
    for (const auto& v : versions) names.push_back(v.versionName);
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0], c.nextCopy) << "the newest first";
    EXPECT_NE(std::find(names.begin(), names.end(), byHand), names.end()) << "the name made by hand is listed";
    EXPECT_EQ(VersionEntry(versions[0], false), "03-01-2026 09:00:01   2 athletes; now 3");

    for (int n = 2; n <= 21; ++n) ASSERT_EQ(Replace(team, GroupBytes("Team.txt", 2 + n), At(2026, n)), KeptChange::Done);
    EXPECT_EQ(FolderNames(previous).size(), 20u) << "pruned";
    versions = EarlierVersionsOf(folder.Path().string(), StoredKind::GroupFile, "Team.txt");
    ASSERT_EQ(versions.size(), 20u);
    EXPECT_EQ(VersionEntry(versions[0], false), "03-01-2026 09:00:21   22 athletes; now 23");
    EXPECT_FALSE(fs::exists(previous / byHand)) << "the oldest went first";
  }
}

}  // namespace
}  // namespace rc::test
