// Earlier versions: every replaced or deleted group file and history is kept
// first in Previous beside it, the last 20 of each file, under names that
// never collide; without that copy nothing is replaced.
#include <gtest/gtest.h>

#include <filesystem>

#include "editing/ResultFixture.h"
#include "files/FileTestSupport.h"
#include "files/PreviousVersions.h"
#include "support/TestForm.h"

namespace rc::test {
namespace {

namespace fs = std::filesystem;

const char* const kHistory = "Team_01-15-2024_10_05_AM_.txt";

// Team.txt and one history of three rows, on screen and bound; the clock at 2024-01-15 10:05:00.
struct Stored {
  TestForm t;
  Form1& form = t.Load();
  fs::path user = fs::path(form.UserDataPath), timer = fs::path(form.TimerDataPath);
  Stored() {
    form.AthleteTable[3] = {"3", "Ann", "", "", "", "", ""};
    FillNumberedResults(form, 3);
    StoreGroupAs(form, "Team.txt");
    form.Combo1.SetText("Team.txt");
    StoreResultsAs(form, kHistory);
    form.StartListShown = 0;
    form.Command_TestZozezov_Click();
  }
};

TEST(PreviousVersions, WhatAScoreADeletionOrAGroupSaveReplacesIsKeptFirst) {
  struct Case {
    const char* what;
    const char* file;  // below the program folder
    void (*act)(Stored&);
  };
  const Case cases[] = {
      {"score", "TimerData/Team_01-15-2024_10_05_AM_.txt",
       [](Stored& s) {
         s.form.Command_Score_Click();
         s.form.Text_Athlete.SetTextFromView("3");
         s.form.Text_Name.SetTextFromView("17");
         s.form.Text_Age.SetTextFromView("1");
         s.form.Command_Enter_Click();
       }},
      {"deleted line", "TimerData/Team_01-15-2024_10_05_AM_.txt",
       [](Stored& s) {
         s.form.Picture1_MouseDown(1, 0, 10, 4 * s.form.Picture1.TextHeight("hi"));
         s.t.dialogs.answers = {true};
         s.form.Picture1_KeyUp(kKeyDelete, 0);
       }},
      {"group save", "UserData/Team.txt",
       [](Stored& s) {
         s.form.Command_StartList_Click();
         s.form.Text_Athlete.SetTextFromView("9");
         s.form.Text_Name.SetTextFromView("Max");
         s.form.Command_Enter_Click();
       }},
      {"deleted history", "TimerData/Team_01-15-2024_10_05_AM_.txt",
       [](Stored& s) {
         s.t.dialogs.answers = {true};
         s.form.Combo2_KeyUp(kKeyDelete, 0);
       }},
      {"deleted group", "UserData/Team.txt",
       [](Stored& s) {
         s.form.GroupFileName = "Team.txt";
         s.t.dialogs.answers = {true};
         s.form.Combo1_KeyUp(kKeyDelete, 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stored s;
    const fs::path file = s.t.folder.Path() / c.file;
    const std::string before = ReadBytes(file);
    const fs::path previous = file.parent_path() / "Previous";
    c.act(s);
    ASSERT_NE(fs::exists(file) ? ReadBytes(file) : "", before) << "the file was not replaced";
    const std::string stem = file.stem().string();
    EXPECT_EQ(FolderNames(previous), std::vector<std::string>{stem + "_2024-01-15_10-05-00_v1.txt"});
    EXPECT_EQ(ReadBytes(previous / (stem + "_2024-01-15_10-05-00_v1.txt")), before);
    EXPECT_TRUE(s.t.dialogs.messages.empty()) << s.t.dialogs.messages.front();
  }
}

TEST(PreviousVersions, TheLastTwentyOfEachFileAreKeptUnderNamesThatNeverCollide) {
  Stored s;
  const fs::path previous = s.timer / "Previous";
  std::vector<std::string> written;  // what the history held before each write
  for (int n = 0; n < 25; ++n) {
    written.push_back(ReadBytes(s.timer / kHistory));
    s.form.ResultTimes(0, 1) = 5000 + n;  // a change each time
    s.t.clock.now.second = n < 3 ? 0 : n;  // three writes within one second
    ASSERT_TRUE(StoreResultsAs(s.form, kHistory));
  }
  // The group file's versions are counted apart from the history's.
  StoreGroupAs(s.form, "Team.txt");
  s.form.AthleteTable[4] = {"4", "Bo", "", "", "", "", ""};
  StoreGroupAs(s.form, "Team.txt");

  const std::vector<std::string> names = FolderNames(previous);
  ASSERT_EQ(names.size(), 20u);
  // The five oldest went: the three of second 0 and those of seconds 3 and 4.
  for (size_t i = 0; i < names.size(); ++i) {
    const int second = static_cast<int>(i) + 5;
    char want[80];
    std::snprintf(want, sizeof want, "Team_01-15-2024_10_05_AM__2024-01-15_10-05-%02d_v%d.txt", second, second + 1);
    EXPECT_EQ(names[i], want);
    EXPECT_EQ(ReadBytes(previous / names[i]), written[static_cast<size_t>(second)]);
    EXPECT_TRUE(IsVersionOf(names[i], kHistory));
    EXPECT_FALSE(IsVersionOf(names[i], "Team.txt"));
  }
  EXPECT_EQ(FolderNames(s.user / "Previous"), std::vector<std::string>{"Team_2024-01-15_10-05-24_v1.txt"});

  // Writes within one second get numbers of their own instead of replacing each other.
  TestForm t;
  Form1& form = t.Load();
  FillNumberedResults(form, 1);
  StoreResultsAs(form, kHistory);
  for (int n = 0; n < 3; ++n) {
    form.ResultTimes(0, 1) = 7000 + n;
    StoreResultsAs(form, kHistory);
  }
  EXPECT_EQ(FolderNames(fs::path(form.TimerDataPath) / "Previous"),
            (std::vector<std::string>{"Team_01-15-2024_10_05_AM__2024-01-15_10-05-00_v1.txt",
                                      "Team_01-15-2024_10_05_AM__2024-01-15_10-05-00_v2.txt",
                                      "Team_01-15-2024_10_05_AM__2024-01-15_10-05-00_v3.txt"}));
}

TEST(PreviousVersions, ARewriteOfTheSameBytesKeepsNothing) {
  Stored s;
  ASSERT_TRUE(StoreResultsAs(s.form, kHistory));
  ASSERT_TRUE(StoreGroupAs(s.form, "Team.txt"));
  EXPECT_FALSE(fs::exists(s.timer / "Previous"));
  EXPECT_FALSE(fs::exists(s.user / "Previous"));
}

// Where the version cannot be kept, the file stays as it was, the table as
// its file, and the coach hears that the write failed.
TEST(PreviousVersions, WithoutTheKeptVersionNothingIsReplaced) {
  Stored s;
  WriteBytes(s.timer / "Previous", "a file where the folder would be");
  const std::string before = ReadBytes(s.timer / kHistory);
  s.form.Command_Score_Click();
  s.form.Text_Athlete.SetTextFromView("3");
  s.form.Text_Name.SetTextFromView("17");
  s.form.Text_Age.SetTextFromView("1");
  s.form.Command_Enter_Click();
  EXPECT_EQ(s.t.dialogs.messages, std::vector<std::string>{"Error Writing File"});
  EXPECT_EQ(ReadBytes(s.timer / kHistory), before);
  EXPECT_EQ(s.form.ResultCount, 3);
  EXPECT_EQ(FolderNames(s.timer), (std::vector<std::string>{"Previous", kHistory}));

  s.t.dialogs.messages.clear();
  s.t.dialogs.answers = {true};
  s.form.Combo2_KeyUp(kKeyDelete, 0);
  EXPECT_EQ(s.t.dialogs.messages, std::vector<std::string>{"Error Writing File"});
  EXPECT_EQ(ReadBytes(s.timer / kHistory), before) << "deleted without its copy";
}

// A group name of 200 bytes makes history names of over 220; their versions
// still fit a file name of 255 bytes, temporary name included.
TEST(PreviousVersions, TheLongestNamesStillGetTheirVersions) {
  TestForm t;
  Form1& form = t.Load();
  const std::string history = std::string(200, 'L') + "_01-15-2024_10_05_AM_9999.txt";
  FillNumberedResults(form, 1);
  ASSERT_TRUE(StoreResultsAs(form, history));
  form.ResultTimes(0, 1) = 9;
  ASSERT_TRUE(StoreResultsAs(form, history));
  const auto names = FolderNames(fs::path(form.TimerDataPath) / "Previous");
  ASSERT_EQ(names.size(), 1u);
  EXPECT_LE(names[0].size() + 23, 255u);
  EXPECT_TRUE(IsVersionOf(names[0], history));
}

TEST(PreviousVersions, ThePreviousFoldersAreInNoList) {
  Stored s;
  s.form.ResultTimes(0, 1) = 1;
  StoreResultsAs(s.form, kHistory);
  s.form.AthleteTable[5] = {"5", "Cy", "", "", "", "", ""};
  StoreGroupAs(s.form, "Team.txt");
  ASSERT_TRUE(fs::exists(s.user / "Previous") && fs::exists(s.timer / "Previous"));
  s.form.FillGroupList();
  s.form.FillHistoryList();
  EXPECT_EQ(s.form.Combo1.Items(), (std::vector<std::string>{"New Group", "Team.txt"}));
  EXPECT_EQ(s.form.Combo2.Items(), std::vector<std::string>{kHistory});
}

}  // namespace
}  // namespace rc::test
