// Start-up in a program folder, the language setting and Exit.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/Coach.h"

namespace rc::test {
namespace {

namespace fs = std::filesystem;

TEST(Startup, FirstStartInAnEmptyFolderMakesFoldersAndSettings) {
  Coach c;
  EXPECT_TRUE(fs::is_directory(c.UserData()));
  EXPECT_TRUE(fs::is_directory(c.TimerData()));
  EXPECT_EQ(c.Read(c.ProgramFolder() / "TamselInit.txt"), "English\r\n");
  EXPECT_EQ(c.form.Combo3.Text(), "English");
  EXPECT_EQ(c.ListItems(c.form.Combo3),
            (std::vector<std::string>{"English", "German", "French", "Spanish", "Japanese"}));
  EXPECT_EQ(c.ListItems(c.form.Combo1), (std::vector<std::string>{"New Group", ""}));
  EXPECT_TRUE(c.form.TickEnabled());
  EXPECT_EQ(c.form.TickInterval(), 250);
  EXPECT_EQ(c.clock.waits, std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(500)});
  EXPECT_TRUE(c.Messages().empty());
  EXPECT_TRUE(c.Questions().empty());
}

TEST(Startup, SettingsFileCases) {
  struct Case {
    std::string stored, shown, afterwards;
  } cases[] = {
      {"Spanish\r\nmore\r\nlines\r\n", "Spanish", "Spanish\r\nmore\r\nlines\r\n"},  // later lines kept
      {"Klingon\r\n", "Klingon", "Klingon\r\n"},                                    // shown as it stands
      {"", "English", "English\r\n"},                                               // empty: replaced
      {"German", "German", "German"},                                               // no line end
  };
  for (const auto& k : cases) {
    Coach c(Coach::Start::Later);
    c.Write(c.ProgramFolder() / "TamselInit.txt", k.stored);
    c.StartProgram();
    EXPECT_EQ(c.form.Combo3.Text(), k.shown);
    EXPECT_EQ(c.Read(c.ProgramFolder() / "TamselInit.txt"), k.afterwards);
    EXPECT_TRUE(c.Messages().empty());
  }
}

TEST(Startup, UnreadableSettingsFileIsReplaced) {
  Coach c(Coach::Start::Later);
  fs::create_directory(c.ProgramFolder() / "TamselInit.txt");  // a folder cannot be read as the file
  c.StartProgram();
  EXPECT_EQ(c.form.Combo3.Text(), "English");
  EXPECT_TRUE(c.Messages().empty());
}

TEST(Startup, ChosenLanguageIsShownAfterARestart) {
  Coach first;
  ASSERT_TRUE(first.PickLanguage("Japanese"));
  EXPECT_EQ(first.Read(first.ProgramFolder() / "TamselInit.txt"), "Japanese\r\n");

  Coach second(Coach::Start::Later);
  second.Write(second.ProgramFolder() / "TamselInit.txt", first.Read(first.ProgramFolder() / "TamselInit.txt"));
  second.StartProgram();
  EXPECT_EQ(second.form.Combo3.Text(), "Japanese");
}

TEST(Startup, OnlyTheMissingDataFolderIsCreated) {
  Coach c(Coach::Start::Later);
  c.Write(c.UserData("keep.txt"), "x");
  c.StartProgram();
  EXPECT_EQ(c.Read(c.UserData("keep.txt")), "x");
  EXPECT_TRUE(fs::is_directory(c.TimerData()));
  EXPECT_EQ(c.ListItems(c.form.Combo1), (std::vector<std::string>{"New Group", "keep.txt"}));
}

TEST(Startup, ExitWithNoTimerEndsCleanly) {
  Coach c;
  EXPECT_EQ(c.form.MessUSB.Text(), "USB Not Found ");
  c.Press(c.form.Exit);
  EXPECT_TRUE(c.Ended());
  EXPECT_TRUE(c.Messages().empty());
}

}  // namespace
}  // namespace rc::test
