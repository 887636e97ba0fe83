// The group start-list file as the window writes and reads it: a start list
// typed in and saved with Enter, a group picked, and what goes wrong on the way.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/Messages.h"
#include "base/TextCodec.h"
#include "files/FileIO.h"
#include "files/FileTestSupport.h"
#include "support/Coach.h"

namespace rc::test {
namespace {

namespace fs = std::filesystem;

// The start list of the whole-file example typed in as a coach does: the
// group's name, the test names, then each athlete and Enter.
void TypeSprinters(Coach& c) {
  c.TypeGroupName("Sprinters");
  c.TypeTestName(0, "40 m dash");
  c.TypeTestName(1, "Shuttle");
  c.TypeAthlete({"3", "Lee Ray", "14", "160", "48", ""});
  c.Press(c.form.Command_Enter);
  c.TypeAthlete({"7", "Kim Doe", "15", "", "50", ""});
  c.Press(c.form.Command_Enter);
}

TEST(GroupFile, EnterWritesTheWholeFileExampleAndListsTheGroup) {
  Coach c;
  TypeSprinters(c);
  EXPECT_EQ(c.Read(c.UserData("Sprinters.txt")), Fixture("Sprinters.txt"));
  EXPECT_TRUE(c.Messages().empty());
  EXPECT_TRUE(c.Questions().empty());
  EXPECT_EQ(c.ListItems(c.form.Combo1), (std::vector<std::string>{"New Group", "Sprinters.txt"}));
  EXPECT_EQ(c.form.Combo1.Text(), "Sprinters.txt");
  EXPECT_TRUE(c.CanvasLineWith("Kim Doe"));
}

TEST(GroupFile, ANameTypedAsUtf8IsStoredAsOneWindowsByte) {
  Coach c;
  c.TypeGroupName("Accents");
  c.TypeAthlete({"5", Utf8ToCp1252("José")});
  c.Press(c.form.Command_Enter);
  EXPECT_NE(c.Read(c.UserData("Accents.txt")).find("5 , Jos\xE9 ,"), std::string::npos);

  c.PickGroup("New Group");
  c.PickGroup("Accents.txt");
  const auto line = c.CanvasLineWith("Jos");
  ASSERT_TRUE(line);
  EXPECT_NE(Cp1252ToUtf8(*line).find("José"), std::string::npos) << *line;
}

// A file broken before its athletes is shown as far as it was read, and
// bound to nothing: a save under its name asks before replacing it.
TEST(GroupFile, AFileThatCannotBeReadWholeIsShownAsReadAndNotWrittenUnasked) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string testName0;  // shown afterwards
  } cases[] = {
      {"ends right after START", "anything\r\nSTART\r\n", ""},
      {"five test names only", "START\r\nA\r\nB\r\nC\r\nD\r\nE\r\n", "A"},
      {"no group-name line", "START\r\nDash\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n", "Dash"},
      {"no START", "Dash\r\n3 , Ann , \r\n", ""},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    Coach c(Coach::Start::Later);
    c.PutGroup("Other.txt", {{"4", "Old"}}, {"old test"});
    c.Write(c.UserData("G.txt"), k.bytes);
    c.StartProgram();
    c.PickGroup("Other.txt");
    c.PickGroup("G.txt");
    EXPECT_EQ(c.Messages(), std::vector<std::string>{kErrorReadingFileMessage});
    EXPECT_EQ(c.form.Text_Event0.Text(), k.testName0);
    EXPECT_FALSE(c.CanvasLineWith("Old")) << "nothing of the group before";
    EXPECT_FALSE(c.CanvasLineWith("Ann"));

    c.TypeAthlete({"9", "New"});
    c.Press(c.form.Command_Enter);  // Cancel
    EXPECT_EQ(c.Questions(), std::vector<std::string>{std::string("G.txt") + kReplaceGroupQuestion});
    EXPECT_EQ(c.Read(c.UserData("G.txt")), k.bytes);
  }
}

// A 5 MB line held the window up for half a minute in the message naming
// it, and nothing bounded what was read: a file larger than any start list
// or history is refused, a left-out line quoted by its beginning only.
TEST(GroupFile, LongLinesAndLargeFilesAreReadWithABound) {
  Coach c(Coach::Start::Later);
  std::string longLine = GroupFileBytes("Long.txt", {{"1", "Ann"}});
  longLine += std::string(5'000'000, 'x') + " , Long , \r\n";
  c.Write(c.UserData("Long.txt"), longLine);
  const std::string big = GroupFileBytes("Big.txt", {{"1", "Ann"}}) + std::string(kLargestStoredFile, ' ');
  c.Write(c.UserData("Big.txt"), big);
  c.PutGroup("Team.txt", {{"1", "Ann"}});
  const std::string history = "Team_01-15-2024_10_05_AM_.txt";
  c.Write(c.TimerData(history),
          HistoryFileBytes(history, {{1, 1, 0, 1, 1, 1, {"1.000"}}}) + std::string(kLargestStoredFile, ' '));
  c.StartProgram();

  c.PickGroup("Long.txt");
  EXPECT_EQ(c.Messages(), std::vector<std::string>{"Long.txt: Line 22 Cannot Be Read And Is Left Out: " +
                                                   std::string(60, 'x') + "\x85"});
  EXPECT_TRUE(c.CanvasLineWith("Ann"));

  c.ClearBoxes();
  c.PickGroup("Big.txt");
  EXPECT_EQ(c.Messages(), std::vector<std::string>{std::string("Big.txt") + kFileTooLargeMessage});
  EXPECT_FALSE(c.CanvasLineWith("Ann"));
  c.TypeAthlete({"9", "New"});
  c.Press(c.form.Command_Enter);  // Cancel: the file is bound to nothing
  EXPECT_EQ(c.Questions(), std::vector<std::string>{std::string("Big.txt") + kReplaceGroupQuestion});
  EXPECT_EQ(c.Read(c.UserData("Big.txt")), big);

  c.ClearBoxes();
  c.PickGroup("Team.txt");
  c.PickHistory(history);
  ASSERT_FALSE(c.Messages().empty());
  for (const std::string& message : c.Messages()) EXPECT_EQ(message, history + kFileTooLargeMessage);
  EXPECT_FALSE(c.CanvasLineWith("1.000"));
}

TEST(GroupFile, AMissingFileIsAskedAboutFirst) {
  for (bool ok : {false, true}) {
    Coach c(Coach::Start::Later);
    c.PutGroup("Gone.txt", {{"1", "Ann"}});
    c.StartProgram();
    fs::remove(c.UserData("Gone.txt"));  // removed by another program since it was listed
    c.Answer({ok});
    c.PickGroup("Gone.txt");
    EXPECT_EQ(c.Questions(), std::vector<std::string>{"Gone.txt File Does Not Exist"});
    EXPECT_EQ(c.Messages(), std::vector<std::string>{ok ? kErrorReadingFileMessage : kFileCancelledMessage});
    EXPECT_FALSE(c.Exists(c.UserData("Gone.txt")));
  }
}

TEST(GroupFile, AFailedWriteKeepsTheOldFileWhole) {
  Coach c;
  TypeSprinters(c);
  const std::string before = c.Read(c.UserData("Sprinters.txt"));
  const auto versionsBefore = FolderNames(c.UserData("Previous"));
  c.TypeAthlete({"9", "New Athlete"});
  {
    FullDisk full;
    c.Press(c.form.Command_Enter);
  }
  EXPECT_EQ(c.Messages(), std::vector<std::string>{kErrorWritingFileMessage});
  EXPECT_EQ(c.Read(c.UserData("Sprinters.txt")), before);
  EXPECT_EQ(c.form.Text_Name.Text(), "New Athlete") << "the typed athlete stays in the boxes";
  // No version of it is left behind, and no temporary file.
  EXPECT_EQ(FolderNames(c.UserData()), (std::vector<std::string>{"Previous", "Sprinters.txt"}));
  EXPECT_EQ(FolderNames(c.UserData("Previous")), versionsBefore);
}

TEST(GroupFile, NamesThatLeaveTheFolderAreRefused) {
  for (const char* name : {"../Escape", "sub/x", "a\\b", "c:x", "..", "tab\there"}) {
    SCOPED_TRACE(name);
    Coach c;
    c.TypeGroupName(name);
    c.TypeAthlete({"1", "Ann"});
    c.Press(c.form.Command_Enter);
    const std::string problem = std::string(name) == ".." ? kInvalidFileNameMessage : kNameCharactersMessage;
    EXPECT_EQ(c.Messages(), std::vector<std::string>{problem});
    EXPECT_TRUE(c.Questions().empty());
    EXPECT_TRUE(FolderNames(c.UserData()).empty());
    EXPECT_FALSE(c.Exists(c.ProgramFolder() / "Escape.txt"));
  }
}

}  // namespace
}  // namespace rc::test
