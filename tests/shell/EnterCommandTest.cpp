// Enter with no mode on: the typed athlete and test names stored into the
// group named in the group list; and the numbers Enter takes for a ranking
// or a profile.
#include <gtest/gtest.h>

#include "base/Messages.h"
#include "shell/TeamFixture.h"

namespace rc::test {
namespace {

TEST(EnterCommand, GroupFileNames) {
  struct Case {
    const char* typed;
    const char* fileName;  // nothing: refused with the message
    const char* message;
  } cases[] = {
      {"Team", "Team.txt", nullptr},
      {"Team.txt", "Team.txt", nullptr},
      {"TEAM.TXT", "TEAM.TXT", nullptr},
      {"Teamtxt", "Teamtxt", nullptr},
      {"Team.Txt", "Team.Txt", nullptr},
      {"Team.tXt", "Team.tXt.txt", nullptr},
      {"tx", "tx.txt", nullptr},
      {"new group", "new group.txt", nullptr},
      {"", nullptr, kGroupNameMissingMessage},
      {"New Group", nullptr, kGroupNameMissingMessage},
      {"../Team", nullptr, kInvalidFileNameMessage},
      {"a\\b", nullptr, kInvalidFileNameMessage},
      {"C:Team", nullptr, kInvalidFileNameMessage},
      {"..", nullptr, kInvalidFileNameMessage},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.typed);
    Coach c;
    c.TypeGroupName(k.typed);
    c.Press(c.form.Command_Enter);
    if (k.message) {
      EXPECT_EQ(c.Messages(), std::vector<std::string>{k.message});
      EXPECT_TRUE(c.FilesIn(c.UserData()).empty());
      EXPECT_TRUE(c.FilesIn(c.TimerData()).empty());
    } else {
      EXPECT_TRUE(c.Messages().empty());
      EXPECT_EQ(c.FilesIn(c.UserData()), std::vector<std::string>{k.fileName});
      EXPECT_EQ(c.form.Combo1.Text(), k.fileName);
      EXPECT_EQ(c.CanvasLines().at(0), std::string("Group  = ") + k.fileName);
    }
    EXPECT_TRUE(c.Questions().empty());
  }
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
