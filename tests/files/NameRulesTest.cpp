// Names that hold on both systems: what a file name may be, what a typed
// group name is stored as, long names shortened so that a counter still
// fits, and the long form of a Windows path.
#include <gtest/gtest.h>

#include "base/Messages.h"
#include "files/FileTestSupport.h"
#include "files/FileUtils.h"
#include "files/GroupNames.h"
#include "files/HistoryNames.h"
#include "files/LongPaths.h"
#include "files/ShortNames.h"
#include "files/UnusedPath.h"

namespace rc::test {
namespace {

std::string Device(const std::string& name) { return kDeviceNameMessage + name + kDeviceNameReason; }

TEST(NameRules, FileNamesThatHoldOnWindowsAndLinux) {
  struct Case {
    std::string name;
    std::string problem;  // empty: a name for both systems
  } cases[] = {
      {"Team.txt", ""},
      {"Team_01-15-2024_10_05_AM_.txt", ""},
      {"Jos\xE9 N\xFA\xF1" "ez.txt", ""},
      {"CONSOLE.txt", ""},
      {"COM10.txt", ""},
      {"ACON.txt", ""},
      {"CON_01-15-2024_10_05_AM_.txt", ""},
      {".hidden.txt", ""},
      {"CON", Device("CON")},
      {"con.txt", Device("con")},
      {"Prn.TXT", Device("Prn")},
      {"AUX.anything.txt", Device("AUX")},
      {"nul .txt", Device("nul")},
      {"COM1.txt", Device("COM1")},
      {"com9", Device("com9")},
      {"LPT5.txt", Device("LPT5")},
      {"lpt\xB9.txt", Device("lpt\xB9")},
      {"COM0.txt", Device("COM0")},
      {"lpt0", Device("lpt0")},
      {"COM\xB2.txt", Device("COM\xB2")},
      {"LPT\xB3", Device("LPT\xB3")},
      {"com\xC2\xB9.txt", Device("com\xC2\xB9")},  // UTF-8 bytes of a name another program wrote
      {"LPT\xC2\xB3.txt", Device("LPT\xC2\xB3")},
      {"COM\xB4.txt", ""},                              // ´ is no digit
      {"COM\xC2\xB4.txt", ""},
      {"COM00.txt", ""},
      {"Team.", kNameEndMessage},
      {"Team ", kNameEndMessage},
      {"A?B.txt", kNameCharactersMessage},
      {"A*B.txt", kNameCharactersMessage},
      {"A<B.txt", kNameCharactersMessage},
      {"A>B.txt", kNameCharactersMessage},
      {"A|B.txt", kNameCharactersMessage},
      {"A\"B.txt", kNameCharactersMessage},
      {"C:Team.txt", kNameCharactersMessage},
      {"../Team.txt", kNameCharactersMessage},
      {"a\\b.txt", kNameCharactersMessage},
      {"tab\there.txt", kNameCharactersMessage},
      {std::string("nul\0.txt", 8), kNameCharactersMessage},
      {"del\x7F.txt", kNameCharactersMessage},
      {"", kInvalidFileNameMessage},
      {".", kInvalidFileNameMessage},
      {"..", kInvalidFileNameMessage},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FileNameProblem(c.name), c.problem) << c.name;
    EXPECT_EQ(IsSafeFileName(c.name), c.problem.empty()) << c.name;
  }
}

// ".txt" is added unless the name ends in it, in any case, so every group is
// in the group list and its histories begin with its whole name.
TEST(NameRules, TypedGroupNames) {
  struct Case {
    std::string typed;
    std::string file;     // the group file it is stored as, when it may be
    std::string problem;  // else why not
  } cases[] = {
      {"Team", "Team.txt", ""},
      {"Team.txt", "Team.txt", ""},
      {"TEAM.TXT", "TEAM.TXT", ""},
      {"Team.tXt", "Team.tXt", ""},
      {"Teamtxt", "Teamtxt.txt", ""},
      {"TeamTXT", "TeamTXT.txt", ""},
      {"tx", "tx.txt", ""},
      {"txt.txt", "txt.txt", ""},
      {"txt", "", kGroupNameEmptyMessage},
      {"TXT", "", kGroupNameEmptyMessage},
      {".txt", "", kGroupNameEmptyMessage},
      {".TXT", "", kGroupNameEmptyMessage},
      {"COM1", "", Device("COM1")},
      {"aux", "", Device("aux")},
      {"Nul.txt", "", Device("Nul")},
      {"A?B", "", kNameCharactersMessage},
      {"Team.", "", kNameEndMessage},
      {"Team ", "", kNameEndMessage},
      {std::string(200, 'G'), std::string(200, 'G') + ".txt", ""},
      {std::string(201, 'G'), "", kGroupNameTooLongMessage},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GroupNameProblem(c.typed), c.problem) << c.typed;
    if (!c.problem.empty()) continue;
    EXPECT_EQ(GroupFileNameFor(c.typed), c.file) << c.typed;
    const std::string base = GroupBaseName(c.file);
    EXPECT_EQ(HistoryNameStem(base, {2024, 1, 15, 10, 5, 0}), base + "_01-15-2024_10_05_AM_") << c.typed;
  }
  const std::vector<std::string> listed = {"ab.txt", "Team.txt", ""};
  EXPECT_EQ(GroupInOtherCase(listed, "AB.txt"), "ab.txt");
  EXPECT_EQ(GroupInOtherCase(listed, "aB.TXT"), "ab.txt");
  EXPECT_EQ(GroupInOtherCase(listed, "ab.txt"), "");
  EXPECT_EQ(GroupInOtherCase(listed, "abc.txt"), "");
}

// A stem too long for the counter is shortened with a checksum of the whole,
// the same for every counter: the second export of a 200-byte group's
// history ranking still fits a name.
TEST(NameRules, LongNamesAreShortenedAndKeepTheirCounter) {
  const std::string a(240, 'a'), b = std::string(239, 'a') + "b";
  EXPECT_EQ(ShortenedName("Team", 20), "Team");
  EXPECT_EQ(ShortenedName(a, 100).size(), 100u);
  EXPECT_EQ(ShortenedName(a, 100).substr(0, 91), a.substr(0, 91));
  EXPECT_NE(ShortenedName(a, 100), ShortenedName(b, 100));
  EXPECT_EQ(ShortenedName(a, 100), ShortenedName(a, 100));

  TempFolder folder;
  const std::string stem = std::string(200, 'G') + "_01-15-2024_10_05_AM__Profile";
  std::vector<std::string> written;
  for (int n = 0; n < 3; ++n) {
    const std::string path = UnusedPath(folder.Path().string(), stem, ".csv");
    ASSERT_TRUE(WriteFileReplacing(path, "export " + std::to_string(n))) << path;
    written.push_back(std::filesystem::path(path).filename().string());
  }
  EXPECT_EQ(written[0].substr(0, 200), std::string(200, 'G'));
  EXPECT_EQ(written[1], written[0].substr(0, written[0].size() - 4) + "_2.csv");
  EXPECT_EQ(written[2], written[0].substr(0, written[0].size() - 4) + "_3.csv");
  EXPECT_EQ(UnusedPath("x", "Team_Rank", ".csv"), PathIn("x", "Team_Rank.csv")) << "short names as they were";
}

TEST(NameRules, WindowsPathsInTheirLongForm) {
  struct Case {
    const char* path;
    const char* longForm;
  } cases[] = {
      {"C:\\Users\\Ann\\Results Center\\UserData\\Team.txt", "\\\\?\\C:\\Users\\Ann\\Results Center\\UserData\\Team.txt"},
      {"c:/Data/x.txt", "\\\\?\\c:\\Data\\x.txt"},
      {"C:\\Data\\\\Previous/.\\x.txt", "\\\\?\\C:\\Data\\Previous\\x.txt"},
      {"C:\\Data\\Sub\\..\\x.txt", "\\\\?\\C:\\Data\\x.txt"},
      {"C:\\..\\x.txt", "\\\\?\\C:\\x.txt"},
      {"C:\\", "\\\\?\\C:\\"},
      {"C:\\Data\\", "\\\\?\\C:\\Data"},
      {"\\\\server\\share\\Results\\x.txt", "\\\\?\\UNC\\server\\share\\Results\\x.txt"},
      {"//server/share/../x.txt", "\\\\?\\UNC\\server\\share\\x.txt"},
      {"\\\\?\\C:\\Data\\x.txt", "\\\\?\\C:\\Data\\x.txt"},
      {"\\\\.\\COM1", "\\\\.\\COM1"},
      {"Data\\x.txt", "Data\\x.txt"},
      {"\\Data\\x.txt", "\\Data\\x.txt"},
      {"C:x.txt", "C:x.txt"},
      {"\\\\server", "\\\\server"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(LongPathForm(c.path), c.longForm) << c.path;
}

}  // namespace
}  // namespace rc::test
