#include <gtest/gtest.h>

#include "files/FileTestSupport.h"
#include "files/FileUtils.h"
#include "base/Messages.h"
#include "base/TextCodec.h"

namespace rc::test {
namespace {

namespace fs = std::filesystem;

// The start list of the two whole-file examples: Sprinters on 15 January 2024.
void FillSprinters(Form1& form) {
  form.GroupFileName = "Sprinters.txt";
  form.TestNames[0] = "40 m dash";
  form.TestNames[1] = "Shuttle";
  form.AthleteTable[3] = {"3", "Lee Ray", "14", "160", "48", "", "field 6 is never stored"};
  form.AthleteTable[7] = {"7", "Kim Doe", "15", "", "50", "", ""};
}

TEST(WriteGroupFile, WritesTheWholeFileExampleAndListsTheGroup) {
  TestForm t;
  Form1& form = t.Load();
  FillSprinters(form);
  form.WriteGroupFile();
  EXPECT_EQ(ReadBytes(fs::path(form.UserDataPath) / "Sprinters.txt"), Fixture("Sprinters.txt"));
  EXPECT_TRUE(t.dialogs.messages.empty());
  EXPECT_EQ(form.Combo1.Items(), (std::vector<std::string>{"New Group", "Sprinters.txt"}));
  EXPECT_EQ(form.CurrentFolder, form.UserDataPath);
}

TEST(WriteGroupFile, AnEmptyGroupIsTwentyLines) {
  TestForm t;
  Form1& form = t.Load();
  form.GroupFileName = "Empty.txt";
  form.AthleteTable[50][0] = "250";  // a number above 199 is never written
  form.WriteGroupFile();
  std::string bytes = ReadBytes(fs::path(form.UserDataPath) / "Empty.txt");
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 20);
  EXPECT_EQ(bytes.substr(bytes.size() - 11), "Empty.txt\r\n");
}

TEST(GroupFile, RoundTripKeepsWhatTheFormatCanHold) {
  TestForm t;
  Form1& form = t.Load();
  form.GroupFileName = "Round.txt";
  form.TestNames[0] = " 100 m, flying ";  // a line of its own: commas and end blanks survive
  form.TestNames[9] = "Last";
  form.AthleteTable[0] = {"0", "Zero", "", "", "", "", ""};
  form.AthleteTable[12] = {"12abc", "  Padded Name  ", " 14", "", "", "misc ", "six"};
  form.AthleteTable[199] = {"199", "Top", "1", "2", "3", "4", ""};
  form.WriteGroupFile();

  auto written = form.AthleteTable;
  form.AthleteTable = {};
  form.TestNames = {};
  form.ReadGroupFile();
  EXPECT_TRUE(t.dialogs.messages.empty());
  EXPECT_EQ(form.TestNames[0], " 100 m, flying ");
  EXPECT_EQ(form.TestNames[9], "Last");
  EXPECT_EQ(form.TestNames[5], "");
  EXPECT_EQ(form.AthleteTable[0], (AthleteRow{"0", "Zero", "", "", "", "", ""}));
  EXPECT_EQ(form.AthleteTable[12], (AthleteRow{"12abc", "Padded Name", "14", "", "", "misc", ""}));
  EXPECT_EQ(form.AthleteTable[199], written[199]);
}

TEST(GroupFile, NameTypedAsUtf8IsStoredAsOneWindowsByte) {
  TestForm t;
  Form1& form = t.Load();
  form.GroupFileName = "Accents.txt";
  form.Text_Athlete.SetTextFromView("5");
  form.Text_Name.SetTextFromView(Utf8ToCp1252("José"));
  form.StoreAthleteFromBoxes();
  form.WriteGroupFile();
  std::string bytes = ReadBytes(fs::path(form.UserDataPath) / "Accents.txt");
  EXPECT_NE(bytes.find("5 , Jos\xE9 ,"), std::string::npos);

  form.AthleteTable = {};
  form.Text_Athlete.SetTextFromView("5");
  form.ReadGroupFile();
  EXPECT_EQ(Cp1252ToUtf8(form.Text_Name.Text()), "José");
}

struct ReadCase {
  const char* what;
  std::string afterStart;  // the lines after "START", CR LF ended
  const char* message;     // "" for none
  std::vector<std::pair<int, std::string>> names;  // athlete rows and their field 1 afterwards
  std::string testName0;   // TestNames[0] afterwards
};

std::string TenNames() {
  std::string text = "Dash\r\n";
  for (int k = 1; k < 10; ++k) text += "\r\n";
  return text + "G.txt\r\n";
}

TEST(ReadGroupFile, LinesAfterStart) {
  const ReadCase cases[] = {
      {"ends right after START", "", "Error Reading File", {{4, "Old"}}, "old test"},
      {"five test names only", "A\r\nB\r\nC\r\nD\r\nE\r\n", "Error Reading File", {{4, "Old"}}, "A"},
      {"no group-name line", "Dash\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n", "Error Reading File", {{4, "Old"}}, "Dash"},
      {"negative number stops the read", TenNames() + "3 , Ann , \r\n-2 , Neg , \r\n5 , Late , \r\n",
       "Error Reading File", {{3, "Ann"}, {5, ""}}, "Dash"},
      {"200 and above are skipped", TenNames() + "200 , Big , \r\n6 , Six , \r\n", "", {{6, "Six"}, {0, ""}}, "Dash"},
      {"a blank line empties row 0", TenNames() + "0 , Nil , \r\n\r\n", "", {{0, ""}}, "Dash"},
      {"a comma in a name shifts the fields", TenNames() + "8 , Doe, Kim , 15 , \r\n", "", {{8, "Doe"}}, "Dash"},
      {"halves go to the even row", TenNames() + "12.5 , Even , \r\n", "", {{12, "Even"}}, "Dash"},
      {"LF-only lines read alike", "Dash\n\n\n\n\n\n\n\n\n\nG.txt\n9 , Nine , \n", "", {{9, "Nine"}}, "Dash"},
  };
  for (const auto& c : cases) {
    TestForm t;
    Form1& form = t.Load();
    WriteBytes(fs::path(form.UserDataPath) / "G.txt", "anything\r\nSTART\r\n" + c.afterStart);
    form.GroupFileName = "G.txt";
    form.TestNames[0] = "old test";
    form.AthleteTable[4][1] = "Old";
    form.ReadGroupFile();
    std::vector<std::string> expected;
    if (*c.message) expected.push_back(c.message);
    EXPECT_EQ(t.dialogs.messages, expected) << c.what;
    for (const auto& [row, name] : c.names) EXPECT_EQ(form.AthleteTable[row][1], name) << c.what << " row " << row;
    EXPECT_EQ(form.TestNames[0], c.testName0) << c.what;
  }
}

TEST(ReadGroupFile, ShortLinesAndTheBoxes) {
  TestForm t;
  Form1& form = t.Load();
  WriteBytes(fs::path(form.UserDataPath) / "G.txt", "START\r\n" + TenNames() + "7 , Kim , 15\r\n");
  form.GroupFileName = "G.txt";
  form.Text_Athlete.SetTextFromView("7");
  form.ReadGroupFile();
  EXPECT_EQ(form.AthleteTable[7], (AthleteRow{"7", "Kim", "", "", "", "", ""}));
  EXPECT_EQ(form.Text_Name.Text(), "Kim");  // the boxes follow a good read
  EXPECT_EQ(form.Text_Event0.Text(), "Dash");
}

TEST(ReadGroupFile, WithoutStartNothingLoadsAndTheUserIsTold) {
  TestForm t;
  Form1& form = t.Load();
  WriteBytes(fs::path(form.UserDataPath) / "G.txt", "Dash\r\n3 , Ann , \r\n");
  form.GroupFileName = "G.txt";
  form.TestNames[0] = "kept";
  EXPECT_FALSE(form.ReadGroupFile());
  // Silence would leave a coach with an empty group and no reason.
  EXPECT_EQ(t.dialogs.messages, std::vector<std::string>{"Error Reading File"});
  EXPECT_FALSE(form.GroupFile.Bound());
  EXPECT_EQ(form.TestNames[0], "kept");
  EXPECT_EQ(form.AthleteTable[3][0], "");
}

TEST(ReadGroupFile, MissingFileAsksFirst) {
  TestForm t;
  Form1& form = t.Load();
  form.GroupFileName = "Gone.txt";
  form.ReadGroupFile();  // Cancel
  t.dialogs.answers = {true};
  form.ReadGroupFile();  // OK
  EXPECT_EQ(t.dialogs.questions, (std::vector<std::string>{"Gone.txt File Does Not Exist", "Gone.txt File Does Not Exist"}));
  EXPECT_EQ(t.dialogs.messages, (std::vector<std::string>{"File Procedure Cancelled", "Error Reading File"}));
}

TEST(WriteGroupFile, FailedWriteKeepsTheOldFileWhole) {
  TestForm t;
  Form1& form = t.Load();
  FillSprinters(form);
  form.WriteGroupFile();
  std::string before = ReadBytes(fs::path(form.UserDataPath) / "Sprinters.txt");

  form.AthleteTable[9] = {"9", "New Athlete", "", "", "", "", ""};
  {
    FullDisk full;
    form.WriteGroupFile();
  }
  EXPECT_EQ(t.dialogs.messages, (std::vector<std::string>{"Error Writing File"}));
  EXPECT_EQ(ReadBytes(fs::path(form.UserDataPath) / "Sprinters.txt"), before);
  // A full disk still lets the folder for earlier versions be made; nothing is left in it.
  EXPECT_EQ(FolderNames(form.UserDataPath), (std::vector<std::string>{"Previous", "Sprinters.txt"}));
  EXPECT_TRUE(FolderNames(fs::path(form.UserDataPath) / "Previous").empty());
}

TEST(GroupFile, NamesThatLeaveTheFolderAreRefused) {
  for (const char* name : {"../Escape.txt", "sub/x.txt", "a\\b.txt", "c:x.txt", "..", "tab\there.txt", ""}) {
    TestForm t;
    Form1& form = t.Load();
    form.GroupFileName = name;
    form.WriteGroupFile();
    if (*name) form.ReadGroupFile();
    const std::string problem = std::string(name) == ".." || !*name ? kInvalidFileNameMessage : kNameCharactersMessage;
    std::vector<std::string> expected(*name ? 2 : 1, problem);
    EXPECT_EQ(t.dialogs.messages, expected) << name;
    EXPECT_TRUE(t.dialogs.questions.empty()) << name;
    EXPECT_TRUE(FolderNames(form.UserDataPath).empty()) << name;
    EXPECT_FALSE(fs::exists(t.folder.Path() / "Escape.txt"));
  }
}

}  // namespace
}  // namespace rc::test
