#include <gtest/gtest.h>

#include <algorithm>

#include "editing/ResultFixture.h"
#include "files/FileUtils.h"
#include "files/FileIO.h"
#include "base/Messages.h"
#include "support/AthleteBoxes.h"
#include "support/Canvas.h"
#include "support/TestForm.h"

namespace rc::test {
namespace {

// A group name is refused, before any file is looked at under it, unless it
// names a file on Windows and Linux alike; every name taken is stored with
// ".txt", so the group list shows it.
TEST(EnterCommand, GroupFileNames) {
  const std::string com1 = std::string(kDeviceNameMessage) + "COM1" + kDeviceNameReason;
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
      {"COM1", "", com1},
      {"com1.txt", "", std::string(kDeviceNameMessage) + "com1" + kDeviceNameReason},
      {"AUX", "", std::string(kDeviceNameMessage) + "AUX" + kDeviceNameReason},
      {"nul", "", std::string(kDeviceNameMessage) + "nul" + kDeviceNameReason},
      {"Con.TXT", "", std::string(kDeviceNameMessage) + "Con" + kDeviceNameReason},
      {"lpt9", "", std::string(kDeviceNameMessage) + "lpt9" + kDeviceNameReason},
      {"A?B", "", kNameCharactersMessage},
      {"Team.", "", kNameEndMessage},
      {"Team ", "", kNameEndMessage},
      {"../Team", "", kNameCharactersMessage},
      {"a\\b", "", kNameCharactersMessage},
      {"C:Team", "", kNameCharactersMessage},
      {"..", "", kInvalidFileNameMessage},
  };
  for (const auto& c : cases) {
    TestForm t;
    Form1& form = t.Load();
    form.GroupFileName = "Before.txt";
    form.Combo1.SetText(c.typed);
    form.Command_Enter_Click();
    if (!c.message.empty()) {
      EXPECT_EQ(t.dialogs.messages, std::vector<std::string>{c.message}) << c.typed;
      EXPECT_EQ(form.GroupFileName, "Before.txt") << c.typed;
      EXPECT_TRUE(std::filesystem::is_empty(form.UserDataPath)) << c.typed;
      EXPECT_TRUE(std::filesystem::is_empty(form.TimerDataPath)) << c.typed;
    } else {
      EXPECT_TRUE(t.dialogs.messages.empty()) << c.typed;
      EXPECT_EQ(form.GroupFileName, c.fileName) << c.typed;
      EXPECT_EQ(form.Combo1.Text(), c.fileName) << c.typed;
      EXPECT_EQ(form.StartListShown, 1);
      EXPECT_TRUE(IsFile(JoinPath(form.UserDataPath, c.fileName))) << c.typed;
      const auto& listed = form.Combo1.Items();
      EXPECT_NE(std::find(listed.begin(), listed.end(), c.fileName), listed.end()) << c.typed << " is not listed";
    }
    EXPECT_TRUE(t.dialogs.questions.empty()) << c.typed;
  }
}

// "AB" and "ab" are one file on Windows: a second group whose name differs
// only in case is refused on both systems, naming the group there is, and
// no file is looked at under the typed name.
TEST(EnterCommand, ANewGroupDifferingOnlyInCaseIsRefused) {
  TestForm t;
  const auto userData = t.folder.Path() / "UserData";
  std::filesystem::create_directories(userData);
  const std::string stored = ReadBytes(std::filesystem::path(RC_FIXTURES_DIR) / "files" / "Sprinters.txt");
  WriteBytes(userData / "ab.txt", stored);
  Form1& form = t.Load();
  for (const char* typed : {"AB", "Ab.txt", "aB.TXT"}) {
    form.Combo1.SetTextFromView(typed);
    form.Text_Athlete.SetTextFromView("9");
    form.Text_Name.SetTextFromView("Max");
    form.Command_Enter_Click();
    EXPECT_EQ(t.dialogs.messages, std::vector<std::string>{std::string(kGroupInOtherCaseMessage) + "ab.txt" +
                                                           kGroupInOtherCaseReason})
        << typed;
    EXPECT_TRUE(t.dialogs.questions.empty()) << typed;
    t.dialogs.messages.clear();
  }
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(userData)) names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"ab.txt"});
  EXPECT_EQ(ReadBytes(userData / "ab.txt"), stored);
  EXPECT_EQ(form.Text_Name.Text(), "Max") << "the typed athlete waits in its boxes";
}

// Typing two athletes and the test names, Enter after each, stores the group file.
TEST(EnterCommand, GroupUpdateStoresTheTypedAthletes) {
  TestForm t;
  Form1& form = t.Load();
  form.Combo1.SetText("Sprinters");
  form.Text_Event0.SetText("40 m dash");
  form.Text_Event1.SetText("Shuttle");
  const std::vector<std::string> athletes[] = {{"7", "Kim Doe", "15", "", "50", ""},
                                               {"3", "Lee Ray", "14", "160", "48", ""}};
  for (const auto& typed : athletes) {
    for (size_t i = 0; i < 6; ++i) AthleteBoxList(form)[i]->SetTextFromView(typed[i]);
    form.Command_Enter_Click();
    EXPECT_EQ(AthleteBoxTexts(form), kEmptyBoxes);
  }
  EXPECT_EQ(ReadBytes(std::filesystem::path(form.UserDataPath) / "Sprinters.txt"),
            ReadBytes(std::filesystem::path(RC_FIXTURES_DIR) / "files" / "Sprinters.txt"));
  EXPECT_EQ(form.GroupFileName, "Sprinters.txt");
  EXPECT_EQ(form.Combo1.Text(), "Sprinters.txt");
  EXPECT_EQ(form.AthleteTable[3][1], "Lee Ray");
  std::string screen;
  for (const std::string& line : CanvasLines(form.Picture1, t.metrics)) screen += line + "\n";
  EXPECT_NE(screen.find("Kim Doe"), std::string::npos);
  EXPECT_NE(screen.find("Shuttle"), std::string::npos);
  EXPECT_TRUE(t.dialogs.messages.empty());
}

TEST(EnterCommand, StartListOnScreenAlwaysUpdatesTheGroup) {
  TestForm t;
  Form1& form = t.Load();
  FillNumberedResults(form, 5);
  form.RankMode = form.ProfileMode = form.ScoreMode = 1;
  form.Combo1.SetText("Team");
  form.Text_Athlete.SetText("1");
  form.Command_Enter_Click();
  EXPECT_EQ(form.GroupFileName, "Team.txt");
  EXPECT_EQ(form.ViewMode, 0);       // nothing ranked
  EXPECT_EQ(form.ResultCount, 5);    // no score entered
  EXPECT_TRUE(t.dialogs.questions.empty());
  EXPECT_TRUE(t.dialogs.messages.empty());
}

TEST(EnterCommand, GroupUpdateOverAResultsHistoryAsksFirst) {
  for (bool ok : {false, true}) {
    TestForm t;
    Form1& form = t.Load();
    form.StartListShown = 0;
    form.Combo1.SetText("Team");
    t.dialogs.answers = {ok};
    form.Command_Enter_Click();
    EXPECT_EQ(t.dialogs.questions, std::vector<std::string>{"Are You Sure About Updating Data"});
    // A Cancel changes nothing: not the group its file is written to either.
    EXPECT_EQ(form.GroupFileName, ok ? "Team.txt" : "");
    EXPECT_EQ(form.StartListShown, ok ? 1 : 0);
    EXPECT_EQ(form.Combo1.Text(), ok ? "Team.txt" : "Team");
    EXPECT_EQ(IsFile(JoinPath(form.UserDataPath, "Team.txt")), ok);
  }
}

TEST(EnterCommand, RankAndProfileBounds) {
  struct Case {
    int rankMode, profileMode;
    const char* typed;
    bool shown;
    int firstAthlete;  // of the working copy when shown
  } cases[] = {
      {1, 0, "10", false, 0}, {1, 0, "9", true, 9},   {1, 0, "abc", true, 10}, {1, 0, "-1", true, 0},
      {1, 0, "", false, 0},   {0, 1, "199", true, 199}, {0, 1, "200", false, 0}, {0, 1, "9", true, 9},
      {1, 1, "9", true, 9},  // rank is tested first
  };
  for (const auto& c : cases) {
    TestForm t;
    Form1& form = t.form();
    FillNumberedResults(form, 12);  // row r: athlete r, test r % 10
    form.ResultKeys(1, 12) = 199;
    form.StartListShown = 0;
    form.RankMode = c.rankMode;
    form.ProfileMode = c.profileMode;
    form.ScoreMode = c.profileMode;  // profile entry keeps score mode on as well
    form.Combo2.SetText("");
    form.Text_Athlete.SetText(c.typed);
    form.Command_Enter_Click();
    EXPECT_EQ(form.ViewMode, c.shown ? 1 : 0) << c.typed;
    if (c.shown) {
      EXPECT_EQ(form.RankKeys(1, 1), c.firstAthlete) << c.typed;
    }
    EXPECT_EQ(form.ResultCount, 12) << c.typed;
    EXPECT_TRUE(t.dialogs.messages.empty()) << c.typed;
  }
}

}  // namespace
}  // namespace rc::test
