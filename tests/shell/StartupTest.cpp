// Start-up in a program folder, the language setting and Exit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "base/Messages.h"
#include "files/FileSystem.h"
#include "support/Coach.h"
#include "support/FullDisk.h"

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

// Every file under folder with its bytes, its folders as names alone.
std::map<std::string, std::string> FolderContents(const fs::path& folder) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = fs::relative(entry.path(), folder).generic_string();
    std::ifstream in(entry.path(), std::ios::binary);
    contents[name] = entry.is_directory() ? "<folder>" : std::string(std::istreambuf_iterator<char>(in), {});
  }
  return contents;
}

// A second copy started on a data folder another copy works in says so
// before anything else, and ends without making, writing or opening anything.
TEST(Startup, ASecondCopyOnAFolderInUseSaysSoAndTouchesNothing) {
  Coach c(Coach::Start::Later);
  c.Write(c.UserData("Team.txt"), "1 , Ann\r\n");
  c.Write(c.ProgramFolder() / "TamselInit.txt", "German\r\n");
  bool elsewhere = false;
  const auto firstCopy = Files().HoldFolder(c.ProgramFolder().string(), &elsewhere);
  ASSERT_TRUE(firstCopy) << "the folder cannot be held here";
  const auto before = FolderContents(c.ProgramFolder());

  c.StartProgram();
  EXPECT_EQ(c.Messages(), std::vector<std::string>{kFolderInUseMessage + c.ProgramFolder().string()});
  EXPECT_TRUE(c.form.FolderInUse());
  EXPECT_TRUE(c.Ended());
  EXPECT_FALSE(c.form.TickEnabled());
  EXPECT_EQ(FolderContents(c.ProgramFolder()), before);
  EXPECT_EQ(c.ListItems(c.form.Combo1), std::vector<std::string>{}) << "nothing read either";
}

// The hold ends with the copy that had it; a folder that cannot be held at
// all is worked in as before, without a word.
TEST(Startup, AFolderIsFreeOnceItsCopyHasEndedOrWhenItCannotBeHeld) {
  {
    Coach c(Coach::Start::Later);
    {
      bool elsewhere = false;
      auto hold = Files().HoldFolder(c.ProgramFolder().string(), &elsewhere);
      ASSERT_TRUE(hold);
      bool again = false;
      EXPECT_FALSE(Files().HoldFolder(c.ProgramFolder().string(), &again));
      EXPECT_TRUE(again) << "a second hold, even in one process, is refused";
    }
    c.StartProgram();
    EXPECT_FALSE(c.form.FolderInUse());
    EXPECT_TRUE(c.Messages().empty());
    EXPECT_TRUE(fs::is_directory(c.UserData()));
    Coach second(Coach::Start::Later);
    bool elsewhere = false;
    EXPECT_FALSE(Files().HoldFolder(c.ProgramFolder().string(), &elsewhere));
    EXPECT_TRUE(elsewhere) << "the running copy holds its folder";
  }
  struct NoHolds final : ForwardingFileSystem {
    std::unique_ptr<FolderHold> HoldFolder(const std::string&, bool* heldElsewhere) override {
      *heldElsewhere = false;
      return nullptr;
    }
  } noHolds;
  ScopedFileSystem scope(noHolds);
  Coach c;
  EXPECT_FALSE(c.form.FolderInUse());
  EXPECT_TRUE(c.Messages().empty());
  EXPECT_EQ(c.Read(c.ProgramFolder() / "TamselInit.txt"), "English\r\n");
}

}  // namespace
}  // namespace rc::test
