#include <gtest/gtest.h>

#include <filesystem>

#include "support/TestForm.h"

namespace rc::test {
namespace {

namespace fs = std::filesystem;

TEST(Startup, FirstStartInAnEmptyFolderMakesFoldersAndSettings) {
  TestForm t;
  Form1& form = t.Load();
  EXPECT_TRUE(fs::is_directory(t.folder.Path() / "UserData"));
  EXPECT_TRUE(fs::is_directory(t.folder.Path() / "TimerData"));
  EXPECT_EQ(ReadBytes(t.folder.Path() / "TamselInit.txt"), "English\r\n");
  EXPECT_EQ(form.Combo3.Text(), "English");
  ASSERT_EQ(form.Combo3.ListCount(), 5);
  EXPECT_EQ(form.Combo3.List(4), "Japanese");
  EXPECT_TRUE(form.Timer1Enabled);
  EXPECT_EQ(form.Timer1Interval, 250);
  ASSERT_EQ(t.clock.waits.size(), 1u);
  EXPECT_EQ(t.clock.waits[0], std::chrono::milliseconds(500));
  EXPECT_TRUE(t.dialogs.messages.empty());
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
  for (const auto& c : cases) {
    TestForm t;
    WriteBytes(t.folder.Path() / "TamselInit.txt", c.stored);
    Form1& form = t.Load();
    EXPECT_EQ(form.Combo3.Text(), c.shown);
    EXPECT_EQ(ReadBytes(t.folder.Path() / "TamselInit.txt"), c.afterwards);
  }
}

TEST(Startup, UnreadableSettingsFileIsReplaced) {
  TestForm t;
  fs::create_directory(t.folder.Path() / "TamselInit.txt");  // a folder cannot be read as the file
  Form1& form = t.Load();
  EXPECT_EQ(form.Combo3.Text(), "English");
}

TEST(Startup, ChosenLanguageIsShownAfterARestart) {
  TestForm first;
  Form1& form = first.Load();
  form.Combo3.SetListIndexFromView(4);
  form.Combo3_Click();
  EXPECT_EQ(ReadBytes(first.folder.Path() / "TamselInit.txt"), "Japanese\r\n");

  TestForm second;
  WriteBytes(second.folder.Path() / "TamselInit.txt", ReadBytes(first.folder.Path() / "TamselInit.txt"));
  EXPECT_EQ(second.Load().Combo3.Text(), "Japanese");
}

TEST(Startup, OnlyTheMissingDataFolderIsCreated) {
  TestForm t;
  fs::create_directory(t.folder.Path() / "UserData");
  WriteBytes(t.folder.Path() / "UserData" / "keep.txt", "x");
  t.Load();
  EXPECT_EQ(ReadBytes(t.folder.Path() / "UserData" / "keep.txt"), "x");
  EXPECT_TRUE(fs::is_directory(t.folder.Path() / "TimerData"));
}

TEST(Startup, ExitWithNoTimerEndsCleanly) {
  TestForm t;
  Form1& form = t.Load();
  EXPECT_EQ(form.MessUSB.Text(), "USB Not Found ");
  form.Exit_Click();
  EXPECT_TRUE(t.ended);
}

}  // namespace
}  // namespace rc::test
