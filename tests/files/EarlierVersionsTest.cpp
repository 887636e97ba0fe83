// The earlier versions as the coach chooses among them: newest first, with
// when each was replaced and what it holds against the file now; deleted
// files and long names named after their file; and putting one back, which
// keeps what it replaces and changes no other file.
#include <gtest/gtest.h>

#include "files/EarlierVersions.h"
#include "files/FileTestSupport.h"
#include "files/HistoryNames.h"
#include "files/VersionFiles.h"
#include "window/support/DiskState.h"

namespace rc::test {
namespace {

namespace fs = std::filesystem;

const char* const kTeamMorning = "Team_03-01-2026_09_00_AM_.txt";
const char* const kTeamNoon = "Team_03-01-2026_0_15_PM_.txt";

LocalDateTime At(int second) { return {2026, 3, 1, 10, 30, second}; }

std::vector<std::string> Entries(const std::vector<EarlierVersion>& versions, bool withFileName) {
  std::vector<std::string> entries;
  for (const auto& v : versions) entries.push_back(VersionEntry(v, withFileName));
  return entries;
}

TEST(EarlierVersions, NewestFirstWithWhenEachWasReplacedAndWhatItHolds) {
  TempFolder folder;
  const std::string history = folder / kTeamMorning, group = folder / "Team.txt";
  WriteFileReplacing(history, HistoryBytes(kTeamMorning, 12));
  Replace(history, HistoryBytes(kTeamMorning, 11), At(1));      // a deleted line
  Replace(history, HistoryBytes(kTeamMorning, 12, 7), At(2));   // a score
  WriteFileReplacing(group, GroupBytes("Team.txt", 25));
  Replace(group, GroupBytes("Team.txt", 1), At(3));
  Replace(group, GroupBytes("Team.txt", 24), At(4));
  WriteBytes(folder.Path() / "Previous" / "Team_2026-03-01_10-30-09_v9.txt", "no START line");

  EXPECT_EQ(Entries(EarlierVersionsOf(folder.Path().string(), StoredKind::History, kTeamMorning), false),
            (std::vector<std::string>{"03-01-2026 10:30:02   11 rows; now 12", "03-01-2026 10:30:01   12 rows; now 12"}));
  EXPECT_EQ(Entries(EarlierVersionsOf(folder.Path().string(), StoredKind::GroupFile, "Team.txt"), false),
            (std::vector<std::string>{"03-01-2026 10:30:09   cannot be read whole; now 24",
                                      "03-01-2026 10:30:04   1 athlete; now 24",
                                      "03-01-2026 10:30:03   25 athletes; now 24"}));
  Replace(group, GroupBytes("Team.txt", 25), At(5));
  EXPECT_EQ(VersionEntry(EarlierVersionsOf(folder.Path().string(), StoredKind::GroupFile, "Team.txt")[3], false),
            "03-01-2026 10:30:03   25 athletes; the same as now");
}

TEST(EarlierVersions, PuttingOneBackKeepsWhatItReplacesAndChangesNothingElse) {
  TempFolder folder;
  const std::string morning = folder / kTeamMorning;
  WriteFileReplacing(morning, HistoryBytes(kTeamMorning, 3));
  WriteFileReplacing(folder / kTeamNoon, HistoryBytes(kTeamNoon, 5));
  Replace(morning, HistoryBytes(kTeamMorning, 2), At(1));
  Replace(morning, HistoryBytes(kTeamMorning, 4), At(2));
  Replace(folder / kTeamNoon, HistoryBytes(kTeamNoon, 6), At(3));

  auto before = DiskState(folder.Path());
  auto versions = EarlierVersionsOf(folder.Path().string(), StoredKind::History, kTeamMorning);
  ASSERT_EQ(versions.size(), 2u);
  ASSERT_EQ(RestoreVersion(versions[1], At(4)), KeptChange::Done);  // the first one: 3 rows
  auto after = DiskState(folder.Path());
  EXPECT_EQ(after[kTeamMorning], HistoryBytes(kTeamMorning, 3));
  // One version more, of what it replaced; every other file as it was.
  EXPECT_EQ(after["Previous/Team_03-01-2026_09_00_AM__2026-03-01_10-30-04_v4.txt"], before[kTeamMorning]);
  after.erase(kTeamMorning);
  after.erase("Previous/Team_03-01-2026_09_00_AM__2026-03-01_10-30-04_v4.txt");
  before.erase(kTeamMorning);
  EXPECT_EQ(after, before);

  // A deleted file comes back; with nothing to replace, nothing more is kept.
  Remove(morning, At(5));
  versions = EarlierVersionsOf(folder.Path().string(), StoredKind::History, kTeamMorning);
  ASSERT_EQ(versions.size(), 4u);
  EXPECT_EQ(VersionEntry(versions[0], false), "03-01-2026 10:30:05   3 rows; now deleted");
  before = DiskState(folder.Path());
  ASSERT_EQ(RestoreVersion(versions[0], At(6)), KeptChange::Done);
  after = DiskState(folder.Path());
  EXPECT_EQ(after[kTeamMorning], HistoryBytes(kTeamMorning, 3));
  after.erase(kTeamMorning);
  EXPECT_EQ(after, before);

  // A version that cannot be read puts nothing back.
  fs::remove(folder.Path() / "Previous" / versions[1].versionName);
  before = DiskState(folder.Path());
  EXPECT_EQ(RestoreVersion(versions[1], At(7)), KeptChange::NotKept);
  EXPECT_EQ(DiskState(folder.Path()), before);
}

// With no file on screen the list holds every version of a group's files,
// deleted ones included, each named after its file: a long name that its
// versions shortened is read from the file's own header.
TEST(EarlierVersions, EveryVersionOfAGroupsFilesNamedAfterItsFile) {
  TempFolder timer, user;
  const std::string longGroup(200, 'L');
  const std::string longHistory = longGroup + "_03-01-2026_09_00_AM_.txt";
  for (const std::string& name : {std::string(kTeamMorning), std::string(kTeamNoon), longHistory,
                                  std::string("Teams_03-01-2026_09_00_AM_.txt")}) {
    WriteFileReplacing(timer / name, HistoryBytes(name, 2));
  }
  Remove(timer / kTeamMorning, At(1));
  Replace(timer / kTeamNoon, HistoryBytes(kTeamNoon, 1), At(2));
  Remove(timer / longHistory, At(3));
  Remove(timer / "Teams_03-01-2026_09_00_AM_.txt", At(4));
  WriteFileReplacing(user / "Team.txt", GroupBytes("Team.txt", 3));
  Remove(user / "Team.txt", At(3));
  // A copy whose file would be a device of Windows names no file to put back.
  WriteBytes(user.Path() / "Previous" / "CON_2026-03-01_10-30-09_v7.txt", GroupBytes("CON.txt", 1));

  auto team = [](const std::string& name) { return IsHistoryNameOf(name, "Team"); };
  const auto histories = EarlierVersionsIn(timer.Path().string(), StoredKind::History, team);
  const auto groups = EarlierVersionsIn(user.Path().string(), StoredKind::GroupFile,
                                        [](const std::string& name) { return name == "Team.txt"; });
  EXPECT_EQ(Entries(MergedNewestFirst(histories, groups), true),
            (std::vector<std::string>{"Team.txt   03-01-2026 10:30:03   3 athletes; now deleted",
                                      "Team_03-01-2026_0_15_PM_.txt   03-01-2026 10:30:02   2 rows; now 1",
                                      "Team_03-01-2026_09_00_AM_.txt   03-01-2026 10:30:01   2 rows; now deleted"}));

  const auto every = EarlierVersionsIn(timer.Path().string(), StoredKind::History,
                                       [](const std::string&) { return true; });
  ASSERT_EQ(every.size(), 4u);
  EXPECT_EQ(every[1].fileName, longHistory);
  EXPECT_LT(every[1].versionName.size(), longHistory.size());
  ASSERT_EQ(RestoreVersion(every[1], At(5)), KeptChange::Done);
  EXPECT_EQ(ReadBytes(timer.Path() / longHistory), HistoryBytes(longHistory, 2));
  EXPECT_EQ(EarlierVersionsIn(user.Path().string(), StoredKind::GroupFile, [](const std::string&) { return true; })
                .size(),
            1u);
}

}  // namespace
}  // namespace rc::test
