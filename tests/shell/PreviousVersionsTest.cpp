// Earlier versions as a coach meets them: whatever a score, a deleted line,
// a group save or a Delete in a list replaces or removes is kept first in
// Previous beside it; without that copy nothing is replaced.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "base/Messages.h"
#include "support/Coach.h"

namespace rc::test {
namespace {

namespace fs = std::filesystem;

const char* const kHistory = "Team_01-15-2024_10_05_AM_.txt";

// Team.txt and one history of three rows, on screen and bound; the clock at 2024-01-15 10:05:00.
struct Stored : Coach {
  Stored() : Coach(Start::Later) {
    PutGroup("Team.txt", {{"3", "Ann"}});
    PutHistory(kHistory, {{1, 1, 0, 1, 1, 1, {"1.000"}}, {2, 2, 0, 1, 2, 1, {"2.000"}}, {3, 3, 0, 1, 3, 1, {"3.000"}}});
    StartProgram();
    PickGroup("Team.txt");
    PickHistory(kHistory);
  }
};

TEST(PreviousVersions, WhatAScoreADeletionOrAGroupSaveReplacesIsKeptFirst) {
  struct Case {
    const char* what;
    const char* file;  // below the program folder
    std::function<void(Stored&)> act;
  };
  const Case cases[] = {
      {"score", "TimerData/Team_01-15-2024_10_05_AM_.txt", [](Stored& s) { s.EnterScore("3", "17", "1"); }},
      {"deleted line", "TimerData/Team_01-15-2024_10_05_AM_.txt",
       [](Stored& s) {
         s.ClickCanvasLine(4);  // result row 1
         s.Answer({true});
         s.PressDelete(s.form.Picture1);
       }},
      {"group save", "UserData/Team.txt",
       [](Stored& s) {
         s.Press(s.form.Command_StartList);
         s.TypeAthlete({"9", "Max"});
         s.Press(s.form.Command_Enter);
       }},
      {"deleted history", "TimerData/Team_01-15-2024_10_05_AM_.txt",
       [](Stored& s) {
         s.Answer({true});
         s.PressDelete(s.form.Combo2);
       }},
      {"deleted group", "UserData/Team.txt",
       [](Stored& s) {
         s.Answer({true});
         s.PressDelete(s.form.Combo1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stored s;
    const fs::path file = s.ProgramFolder() / c.file;
    const std::string before = s.Read(file);
    c.act(s);
    ASSERT_NE(s.Exists(file) ? s.Read(file) : "", before) << "the file was not replaced";
    const std::string version = file.stem().string() + "_2024-01-15_10-05-00_v1.txt";
    EXPECT_EQ(s.FilesIn(file.parent_path() / "Previous"), std::vector<std::string>{version});
    EXPECT_EQ(s.Read(file.parent_path() / "Previous" / version), before);
    EXPECT_TRUE(s.Messages().empty()) << s.LastMessage();
  }
}

// Where the version cannot be kept, the file stays as it was, the table as
// its file, and the coach hears that the write failed.
TEST(PreviousVersions, WithoutTheKeptVersionNothingIsReplaced) {
  Stored s;
  s.Write(s.TimerData("Previous"), "a file where the folder would be");
  const std::string before = s.Read(s.TimerData(kHistory));
  s.EnterScore("3", "17", "1");
  EXPECT_EQ(s.Messages(), std::vector<std::string>{kErrorWritingFileMessage});
  EXPECT_EQ(s.Read(s.TimerData(kHistory)), before);
  EXPECT_FALSE(s.CanvasLineWith("17")) << "the table is what its file holds";
  EXPECT_EQ(s.FilesIn(s.TimerData()), (std::vector<std::string>{"Previous", kHistory}));

  s.ClearBoxes();
  s.Answer({true});
  s.PressDelete(s.form.Combo2);
  EXPECT_EQ(s.Messages(), std::vector<std::string>{kErrorWritingFileMessage});
  EXPECT_EQ(s.Read(s.TimerData(kHistory)), before) << "deleted without its copy";
}

TEST(PreviousVersions, ThePreviousFoldersAreInNoList) {
  Stored s;
  s.EnterScore("3", "17", "1");
  s.Press(s.form.Command_StartList);
  s.TypeAthlete({"5", "Cy"});
  s.Press(s.form.Command_Enter);
  ASSERT_TRUE(s.Exists(s.UserData("Previous")) && s.Exists(s.TimerData("Previous")));
  EXPECT_EQ(s.ListItems(s.form.Combo1), (std::vector<std::string>{"New Group", "Team.txt"}));
  EXPECT_EQ(s.ListItems(s.form.Combo2), std::vector<std::string>{kHistory});
  s.PickGroup("Team.txt");  // the lists made anew
  EXPECT_EQ(s.ListItems(s.form.Combo1), (std::vector<std::string>{"New Group", "Team.txt"}));
  EXPECT_EQ(s.ListItems(s.form.Combo2), std::vector<std::string>{kHistory});
}

// A Previous folder that links elsewhere: the version is not kept there, so
// nothing is written, and nothing is pruned in the folder it points to.
TEST(PreviousVersions, APreviousFolderThatLinksElsewhereTakesNoCopyAndLosesNoFile) {
  Stored s;
  TempFolder elsewhere;
  for (int n = 1; n <= 25; ++n) {
    s.Write(elsewhere.Path() / ("Team_01-15-2024_10_05_AM__2024-01-15_10-05-00_v" + std::to_string(n) + ".txt"), "x");
  }
  std::error_code error;
  fs::create_directory_symlink(elsewhere.Path(), s.TimerData("Previous"), error);
  if (error) GTEST_SKIP() << "no symbolic links here: " << error.message();
  const std::string before = s.Read(s.TimerData(kHistory));
  s.EnterScore("3", "17", "1");
  EXPECT_EQ(s.Messages(), std::vector<std::string>{kErrorWritingFileMessage});
  EXPECT_EQ(s.Read(s.TimerData(kHistory)), before);
  EXPECT_EQ(s.FilesIn(elsewhere.Path()).size(), 25u);
}

}  // namespace
}  // namespace rc::test
