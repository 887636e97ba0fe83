#include <gtest/gtest.h>

#include "files/FileTestSupport.h"
#include "files/FileUtils.h"
#include "base/Messages.h"

namespace rc::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kExampleName = "Sprinters_01-15-2024_10_05_AM_.txt";

void SetRow(Form1& form, int r, std::array<int16_t, 6> keys, std::array<int32_t, 9> values) {
  for (int k = 0; k < 6; ++k) form.ResultKeys(k, r) = keys[static_cast<size_t>(k)];
  for (int k = 0; k < 9; ++k) form.ResultTimes(k, r) = values[static_cast<size_t>(k)];
}

// The group and results history of the whole-file example, ready to write.
Form1& LoadSprinters(TestForm& t) {
  Form1& form = t.Load();
  form.GroupFileName = "Sprinters.txt";
  form.HistoryFileName = kExampleName;
  form.HistoryFilePath = PathIn(form.TimerDataPath, kExampleName);
  SetRow(form, 1, {1, 3, 0, 2, 0, 1}, {6123, 3001, 0, 0, 0, 0, 0, 0, 0});
  SetRow(form, 2, {2, 7, 0, 1, 1, 8}, {17, 0, 0, 0, 0, 0, 0, 0, 0});
  form.ResultCount = 2;
  return form;
}

fs::path ExamplePath(Form1& form) { return fs::path(form.TimerDataPath) / kExampleName; }

TEST(WriteHistoryFile, WritesTheWholeFileExampleFromTheResultsTable) {
  TestForm t;
  Form1& form = LoadSprinters(t);
  SetRow(form, 3, {3, 9, 0, 1, 0, 1}, {9999, 0, 0, 0, 0, 0, 0, 0, 0});  // a leftover beyond ResultCount
  form.ViewMode = 1;  // a ranking on screen: the results table is stored all the same
  form.RankCount = 5;
  form.RankKeys(0, 1) = 99;
  form.WriteHistoryFile();
  EXPECT_EQ(ReadBytes(ExamplePath(form)), Fixture(kExampleName));
  EXPECT_TRUE(t.dialogs.messages.empty());
  EXPECT_EQ(form.ViewMode, 1);
  EXPECT_EQ(form.RankCount, 2);
  EXPECT_EQ(form.Combo2.Items(), (std::vector<std::string>{kExampleName}));
}

TEST(WriteHistoryFile, WritesExactlyTheRowsInUse) {
  TestForm t;
  Form1& form = LoadSprinters(t);
  form.ResultCount = 1;
  form.WriteHistoryFile();
  std::string one = ReadBytes(ExamplePath(form));
  EXPECT_EQ(one, Fixture(kExampleName).substr(0, one.size()));
  EXPECT_EQ(std::count(one.begin(), one.end(), '\n'), 10);

  form.ResultCount = 0;
  form.WriteHistoryFile();
  std::string none = ReadBytes(ExamplePath(form));
  EXPECT_EQ(none.substr(none.size() - 7), "START\r\n");
  form.ResultCount = 5;
  form.HistoryFileName = kExampleName;
  form.ReadHistoryFile();
  EXPECT_EQ(form.ResultCount, 0);
}

TEST(HistoryFile, RoundTripGivesTheValuesTheCellsCanShow) {
  struct Row {
    std::array<int16_t, 6> keys;
    std::array<int32_t, 9> written, read;
  } rows[] = {
      {{1, 12, 5, 8, 3, 1}, {12345, 5000, 0, -3, 1, 7, 8, 9, 10}, {12345, 5000, 0, 0, 1, 7, 8, 9, 10}},
      {{2, 199, 0, 1, 9, 3}, {-20, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {{3, 4, 0, 2, 2, 4}, {-1500, 25, -7, 0, 0, 0, 0, 0, 1}, {-1500, 25, 0, 0, 0, 0, 0, 0, 1}},
      {{4, 255, 0, 0, 1, 2}, {0, 44, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {{-5, -32768, 32767, 1, 12, 8}, {-17, 3, 0, 0, 0, 0, 0, 0, 0}, {-17, 0, 0, 0, 0, 0, 0, 0, 0}},
      {{6, 7, 0, 1, 0, 9}, {2147483, 0, 0, 0, 0, 0, 0, 0, 0}, {2147483, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  TestForm t;
  Form1& form = LoadSprinters(t);
  int r = 0;
  for (const auto& row : rows) SetRow(form, ++r, row.keys, row.written);
  form.ResultCount = r;
  form.WriteHistoryFile();

  for (int i = 1; i <= r; ++i) SetRow(form, i, {}, {});
  form.ResultCount = 0;
  form.ReadHistoryFile();
  EXPECT_TRUE(t.dialogs.messages.empty());
  ASSERT_EQ(form.ResultCount, r);
  EXPECT_EQ(form.RankCount, r);
  r = 0;
  for (const auto& row : rows) {
    ++r;
    for (int k = 0; k < 6; ++k) EXPECT_EQ(form.ResultKeys(k, r), row.keys[static_cast<size_t>(k)]) << r << "/" << k;
    for (int k = 0; k < 9; ++k) EXPECT_EQ(form.ResultTimes(k, r), row.read[static_cast<size_t>(k)]) << r << "/" << k;
  }
}

struct ReadCase {
  const char* what;
  std::string rows;        // the lines after "START"
  bool error;
  int count;               // ResultCount afterwards: the rows read (it starts at 77)
  int row1Value0, row1Value1;
};

TEST(ReadHistoryFile, RowLines) {
  std::string good = " 1 , 2 , 0 , 1 , 0 , 1 , 6.5 , 2.5 , \r\n";
  std::string many;
  for (int i = 0; i < 199; ++i) many += good;
  const ReadCase cases[] = {
      {"kind 4 scales by 1000 and 10", "1,2,0,1,0,4, 2.5 , 2.5 ,\r\n", false, 1, 2500, 25},
      {"kind 1 scales by 1000", "1,2,0,1,0,1, 2.5 , 2.5 ,\r\n", false, 1, 2500, 2500},
      {"kind 8 is a plain count", "1,2,0,1,0,8, 17 ,\r\n", false, 1, 17, 0},
      {"halves go to even", "1,2,0,1,0,8, 2.5 , \r\n", false, 1, 2, 0},
      {"blanks and missing cells", "  1  ,  2  ,  0  ,  1  ,  0  ,  1  ,  0.0125  ,\r\n", false, 1, 12, 0},
      {"no row lines", "", false, 0, 0, 0},
      {"199 rows fit", many, false, 199, 6500, 2500},
      {"a 200th row line", many + good, true, 199, 6500, 2500},
      {"blank line after the rows", good + "\r\n", true, 1, 6500, 2500},
      {"missing key field", good + "1,2,0,1,0\r\n", true, 1, 6500, 2500},
      {"key not a number", "x,2,0,1,0,1,\r\n", true, 0, 0, 0},
      {"key with trailing letters", "1b,2,0,1,0,1,\r\n", true, 0, 0, 0},
      {"key outside 16 bits", "40000,2,0,1,0,1,\r\n", true, 0, 0, 0},
      {"value not a number", "1,2,0,1,0,1, 1.0 , fast ,\r\n", true, 0, 0, 0},
      {"value outside 32 bits", "1,2,0,1,0,1, 3000000 ,\r\n", true, 0, 0, 0},
  };
  for (const auto& c : cases) {
    TestForm t;
    Form1& form = t.Load();
    WriteBytes(fs::path(form.TimerDataPath) / "H_1.txt", "header\r\nSTART\r\n" + c.rows);
    form.HistoryFileName = "H_1.txt";
    form.ResultCount = 77;
    form.RankCount = 77;
    form.ReadHistoryFile();
    std::vector<std::string> expected;
    if (c.error) expected.push_back("Error Reading File");
    EXPECT_EQ(t.dialogs.messages, expected) << c.what;
    EXPECT_EQ(form.ResultCount, c.count) << c.what;
    EXPECT_EQ(form.RankCount, c.count) << c.what;
    EXPECT_EQ(form.ResultTimes(0, 1), c.row1Value0) << c.what;
    EXPECT_EQ(form.ResultTimes(1, 1), c.row1Value1) << c.what;
    EXPECT_EQ(form.CurrentFolder, form.TimerDataPath) << c.what;
    // Only a file read whole becomes the table's file: a part written back would cut the rest away.
    EXPECT_EQ(form.ResultsFile.Bound(), !c.error) << c.what;
    EXPECT_EQ(form.Combo2.Text(), c.error ? "" : "H_1.txt") << c.what;
  }
}

TEST(ReadHistoryFile, WithoutStartNothingLoadsAndTheUserIsTold) {
  TestForm t;
  Form1& form = t.Load();
  WriteBytes(fs::path(form.TimerDataPath) / "H_1.txt", " 1 , 2 , 0 , 1 , 0 , 1 , 6.5 , \r\n");
  form.HistoryFileName = "H_1.txt";
  form.ResultCount = 3;
  EXPECT_FALSE(form.ReadHistoryFile());
  EXPECT_EQ(t.dialogs.messages, std::vector<std::string>{"Error Reading File"});
  EXPECT_EQ(form.ResultCount, 0);  // nothing was read
  EXPECT_FALSE(form.ResultsFile.Bound());
  EXPECT_EQ(form.ResultKeys(0, 1), 0);
}

TEST(ReadHistoryFile, MissingFileAsksFirst) {
  TestForm t;
  Form1& form = t.Load();
  form.HistoryFileName = "Gone_1.txt";
  form.ReadHistoryFile();
  t.dialogs.answers = {true};
  form.HistoryFileName = "Gone_1.txt";
  form.ReadHistoryFile();
  EXPECT_EQ(t.dialogs.questions,
            (std::vector<std::string>{"Gone_1.txt File Does Not Exist", "Gone_1.txt File Does Not Exist"}));
  EXPECT_EQ(t.dialogs.messages, (std::vector<std::string>{"File Procedure Cancelled", "Error Reading File"}));
}

TEST(WriteHistoryFile, FailedWriteKeepsTheOldFileWhole) {
  TestForm t;
  Form1& form = LoadSprinters(t);
  form.WriteHistoryFile();
  std::string before = ReadBytes(ExamplePath(form));

  form.ResultTimes(0, 2) = 18;  // the score changed
  {
    FullDisk full;
    form.WriteHistoryFile();
  }
  EXPECT_EQ(t.dialogs.messages, (std::vector<std::string>{"Error Writing File"}));
  EXPECT_EQ(ReadBytes(ExamplePath(form)), before);
  // A full disk still lets the folder for earlier versions be made; nothing is left in it.
  EXPECT_EQ(FolderNames(form.TimerDataPath), (std::vector<std::string>{"Previous", kExampleName}));
  EXPECT_TRUE(FolderNames(std::filesystem::path(form.TimerDataPath) / "Previous").empty());
}

TEST(WriteHistoryFile, PathsOutsideTheHistoryFolderAreRefused) {
  for (std::string name : {"../Escape_1.txt", "sub/../../Escape_1.txt", "a\\b.txt", "", "tab\tx.txt"}) {
    TestForm t;
    Form1& form = LoadSprinters(t);
    form.HistoryFilePath = PathIn(form.TimerDataPath, name);
    form.WriteHistoryFile();
    form.HistoryFilePath = t.folder / "Escape_1.txt";  // a proper name, but in the program folder
    form.WriteHistoryFile();
    EXPECT_EQ(t.dialogs.messages, std::vector<std::string>(2, kInvalidFileNameMessage)) << name;
    EXPECT_TRUE(FolderNames(form.TimerDataPath).empty()) << name;
    EXPECT_FALSE(fs::exists(t.folder.Path() / "Escape_1.txt")) << name;
  }
  TestForm t;
  Form1& form = t.Load();
  form.HistoryFileName = "../UserData/x.txt";
  form.ReadHistoryFile();
  EXPECT_EQ(t.dialogs.messages, (std::vector<std::string>{kNameCharactersMessage}));
  EXPECT_TRUE(t.dialogs.questions.empty());
}

}  // namespace
}  // namespace rc::test
