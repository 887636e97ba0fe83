// Enter with no mode on: the typed athlete and test names stored into the
// group named in the group list; and the numbers Enter takes for a ranking
// or a profile.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/Messages.h"
#include "shell/TeamFixture.h"

namespace rc::test {
namespace {

// A group name is refused, before any file is looked at under it, unless it
// names a file on Windows and Linux alike; every name taken is stored with
// ".txt", so the group list shows it.
TEST(EnterCommand, GroupFileNames) {
  auto device = [](const char* name) { return std::string(kDeviceNameMessage) + name + kDeviceNameReason; };
  struct Case {
    std::string typed;
    std::string fileName;  // empty: refused with the message
    std::string message;
  } cases[] = {
      {"Team", "Team.txt", ""},
      {"Team.txt", "Team.txt", ""},
      {"TEAM.TXT", "TEAM.TXT", ""},
      {"Teamtxt", "Teamtxt.txt", ""},
      {"Team.Txt", "Team.Txt", ""},
      {"Team.tXt", "Team.tXt", ""},
      {"tx", "tx.txt", ""},
      {"new group", "new group.txt", ""},
      {"", "", kGroupNameMissingMessage},
      {"New Group", "", kGroupNameMissingMessage},
      {"txt", "", kGroupNameEmptyMessage},
      {".txt", "", kGroupNameEmptyMessage},
      {"COM1", "", device("COM1")},
      {"com1.txt", "", device("com1")},
      {"AUX", "", device("AUX")},
      {"nul", "", device("nul")},
      {"Con.TXT", "", device("Con")},
      {"lpt9", "", device("lpt9")},
      {"A?B", "", kNameCharactersMessage},
      {"Team.", "", kNameEndMessage},
      {"Team ", "", kNameEndMessage},
      {"../Team", "", kNameCharactersMessage},
      {"a\\b", "", kNameCharactersMessage},
      {"C:Team", "", kNameCharactersMessage},
      {"..", "", kInvalidFileNameMessage},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.typed);
    Coach c;
    c.TypeGroupName(k.typed);
    c.Press(c.form.Command_Enter);
    if (!k.message.empty()) {
      EXPECT_EQ(c.Messages(), std::vector<std::string>{k.message});
      EXPECT_TRUE(c.FilesIn(c.UserData()).empty());
      EXPECT_TRUE(c.FilesIn(c.TimerData()).empty());
    } else {
      EXPECT_TRUE(c.Messages().empty());
      EXPECT_EQ(c.FilesIn(c.UserData()), std::vector<std::string>{k.fileName});
      EXPECT_EQ(c.form.Combo1.Text(), k.fileName);
      EXPECT_EQ(c.CanvasLines().at(0), std::string("Group  = ") + k.fileName);
      const auto& listed = c.ListItems(c.form.Combo1);
      EXPECT_NE(std::find(listed.begin(), listed.end(), k.fileName), listed.end()) << "not listed";
    }
    EXPECT_TRUE(c.Questions().empty());
  }
}

// "AB" and "ab" are one file on Windows: a second group whose name differs
// only in case is refused on both systems, naming the group there is, and
// no file is looked at under the typed name.
TEST(EnterCommand, ANewGroupDifferingOnlyInCaseIsRefused) {
  Coach c(Coach::Start::Later);
  const std::string stored = ReadBytes(std::filesystem::path(RC_FIXTURES_DIR) / "files" / "Sprinters.txt");
  c.Write(c.UserData("ab.txt"), stored);
  c.StartProgram();
  for (const char* typed : {"AB", "Ab.txt", "aB.TXT"}) {
    c.TypeGroupName(typed);
    c.TypeAthlete({"9", "Max"});
    c.Press(c.form.Command_Enter);
    EXPECT_EQ(c.Messages(), std::vector<std::string>{std::string(kGroupInOtherCaseMessage) + "ab.txt" +
                                                     kGroupInOtherCaseReason})
        << typed;
    EXPECT_TRUE(c.Questions().empty()) << typed;
    c.ClearBoxes();
  }
  EXPECT_EQ(c.FilesIn(c.UserData()), std::vector<std::string>{"ab.txt"});
  EXPECT_EQ(c.Read(c.UserData("ab.txt")), stored);
  EXPECT_EQ(c.form.Text_Name.Text(), "Max") << "the typed athlete waits in its boxes";
}

// Two athletes and two test names typed, Enter after each: the group file
// is the program's format byte for byte.
TEST(EnterCommand, GroupUpdateStoresTheTypedAthletes) {
  Coach c;
  c.TypeGroupName("Sprinters");
  c.TypeTestName(0, "40 m dash");
  c.TypeTestName(1, "Shuttle");
  for (const Athlete& typed : {Athlete{"7", "Kim Doe", "15", "", "50", ""}, Athlete{"3", "Lee Ray", "14", "160", "48", ""}}) {
    c.TypeAthlete(typed);
    c.Press(c.form.Command_Enter);
    EXPECT_EQ(c.AthleteBoxes(), kEmptyBoxes);
  }
  EXPECT_EQ(c.Read(c.UserData("Sprinters.txt")),
            ReadBytes(std::filesystem::path(RC_FIXTURES_DIR) / "files" / "Sprinters.txt"));
  EXPECT_EQ(c.form.Combo1.Text(), "Sprinters.txt");
  EXPECT_TRUE(c.CanvasLineWith("Kim Doe"));
  EXPECT_TRUE(c.CanvasLineWith("EventName 1  =  Shuttle"));
  EXPECT_TRUE(c.Messages().empty());
}

TEST(EnterCommand, AGroupSaveOverAResultsHistoryAsksFirst) {
  for (bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    TeamCoach c(NumberedRows(3));
    c.TypeGroupName("Squad");
    c.TypeAthlete({"4", "Bo Ek"});
    c.Answer({ok});
    c.Press(c.form.Command_Enter);
    EXPECT_EQ(c.Questions(), std::vector<std::string>{"Are You Sure About Updating Data"});
    // A Cancel changes nothing: not even the group the file would go to.
    EXPECT_EQ(c.Exists(c.UserData("Squad.txt")), ok);
    EXPECT_EQ(c.form.Combo1.Text(), ok ? "Squad.txt" : "Squad");
    EXPECT_EQ(c.Lit(c.form.Command_StartList), ok);
    EXPECT_EQ(c.AthleteBoxes()[1], ok ? "" : "Bo Ek");
    if (!ok) {
      EXPECT_EQ(Seqs(c), Numbers(1, 3));
    }
  }
}

// What Enter takes for a ranking (a test ID up to 9) or a profile (an
// athlete up to 199): an empty box or a larger number does nothing.
TEST(EnterCommand, RankAndProfileNumbers) {
  std::vector<StoredRow> rows = NumberedRows(12);  // row r: athlete r, test r % 10
  rows[11].athlete = 199;
  rows[4].athlete = -2;
  struct Case {
    Control Form1::*button;
    const char* typed;
    std::vector<std::string> athletes;  // the ATH # column shown; nothing: the results stay
  } cases[] = {
      {&Form1::Command_SortRank, "9", {"9"}},
      {&Form1::Command_SortRank, "10", {}},
      {&Form1::Command_SortRank, "", {}},
      {&Form1::Command_SortRank, "abc", {"10"}},  // reads as test 0
      {&Form1::Command_SortRank, "-1", {"0"}},    // no such test: one empty row
      {&Form1::Command_SortRank, "2.5", {"0"}},
      {&Form1::SortData, "199", {"199"}},
      {&Form1::SortData, "200", {}},
      {&Form1::SortData, "", {}},
      {&Form1::SortData, "9", {"9"}},
      {&Form1::SortData, "7.0", {"7"}},
      {&Form1::SortData, "7.5", {"0"}},
      {&Form1::SortData, "x", {"0"}},  // reads as athlete 0, who has no result
      {&Form1::SortData, "-2", {"-2"}},
  };
  for (const Case& k : cases) {
    TeamCoach c(rows);
    SCOPED_TRACE((c.form.*k.button).Name() + " \"" + k.typed + "\"");
    const std::string history = c.Read(c.TimerData(kTeamHistory));
    c.Press(c.form.*k.button);
    c.Type(c.form.Text_Athlete, k.typed);
    c.Press(c.form.Command_Enter);
    if (k.athletes.empty()) {
      EXPECT_EQ(Seqs(c), Numbers(1, 12));
    } else {
      std::vector<std::string> shown;
      const auto lines = c.CanvasLines();
      for (size_t line = 4; line < lines.size(); ++line) {
        std::string athlete = lines[line].substr(6, 9);
        athlete.erase(athlete.find_last_not_of(' ') + 1);
        shown.push_back(athlete);
      }
      EXPECT_EQ(shown, k.athletes);
    }
    EXPECT_TRUE(c.Messages().empty());
    EXPECT_EQ(c.Read(c.TimerData(kTeamHistory)), history);
  }
}

}  // namespace
}  // namespace rc::test
