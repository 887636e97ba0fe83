// The results-history file as the window writes and reads it: the results
// table stored row for row as displayed, a history picked, and what goes
// wrong on the way.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/Messages.h"
#include "files/FileTestSupport.h"
#include "files/HistoryFormat.h"
#include "shell/StoredFiles.h"
#include "support/Coach.h"

namespace rc::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kExampleName = "Sprinters_01-15-2024_10_05_AM_.txt";

// Group Sprinters and a history of the whole-file example's first row, on screen.
struct Sprinters : Coach {
  explicit Sprinters(const std::vector<StoredRow>& rows = {{1, 3, 0, 2, 0, 1, {"6.123", "3.001"}}})
      : Coach(Start::Later) {
    PutGroup("Sprinters.txt", {{"3", "Lee Ray"}, {"7", "Kim Doe"}}, {"40 m dash", "Shuttle"});
    PutHistory(kExampleName, rows);
    StartProgram();
    PickGroup("Sprinters.txt");
    PickHistory(kExampleName);
  }
  void DeleteResultRow(int row) {
    ClickCanvasLine(row + 3);  // below the headings
    Answer({true});
    PressDelete(form.Picture1);
  }
};

// A score keeps the sequence number its row held: none in a table read
// from a file of one row.
TEST(HistoryFile, AScoreWritesTheWholeFileExample) {
  Sprinters c;
  c.EnterScore("7", "17", "1");
  std::string example = Fixture(kExampleName);
  example.replace(example.find(" 2  ,  7  ,"), 3, " 0 ");
  EXPECT_EQ(c.Read(c.TimerData(kExampleName)), example);
  EXPECT_TRUE(c.Messages().empty());
  EXPECT_EQ(c.ListItems(c.form.Combo2), std::vector<std::string>{kExampleName});
  EXPECT_EQ(c.form.Combo2.Text(), kExampleName);
}

// Rows above the ones in use hold leftovers of earlier contents; they are
// never written, and a table of no rows is a file of no row lines.
TEST(HistoryFile, ExactlyTheRowsInUseAreWritten) {
  Sprinters c({{1, 3, 0, 1, 0, 1, {"6.000"}}, {2, 7, 0, 1, 0, 1, {"7.000"}}, {3, 3, 0, 1, 1, 1, {"8.000"}}});
  c.DeleteResultRow(3);
  ASSERT_EQ(c.StoredRows(kExampleName).size(), 2u);
  c.DeleteResultRow(1);
  c.DeleteResultRow(1);
  const std::string none = c.Read(c.TimerData(kExampleName));
  EXPECT_EQ(none.substr(none.size() - 7), "START\r\n");
  EXPECT_TRUE(c.Messages().empty()) << c.LastMessage();
  c.PickHistory(kExampleName);
  EXPECT_FALSE(c.CanvasLineWith(".000"));
  EXPECT_EQ(c.form.Combo2.Text(), kExampleName);
}

// What a stored history gives back: the keys as written, and the values
// the cells show (a value shown as an empty cell comes back as 0).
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
  ResultsTable table{};
  for (const Row& row : rows) {
    ++table.count;
    for (int k = 0; k < 6; ++k) table.keys(k, table.count) = row.keys[static_cast<size_t>(k)];
    for (int k = 0; k < 9; ++k) table.values(k, table.count) = row.written[static_cast<size_t>(k)];
  }
  table.keys(0, table.count + 1) = 99;  // a leftover beyond the rows in use
  const HistoryFileContents read = ParseHistoryFile(HistoryBytesOf("H_1.txt", "01-15-2024", table));
  EXPECT_FALSE(read.readError);
  ASSERT_EQ(read.rows.size(), std::size(rows));
  for (size_t r = 0; r < std::size(rows); ++r) {
    EXPECT_EQ(read.rows[r].keys, rows[r].keys) << "row " << r + 1;
    EXPECT_EQ(read.rows[r].values, rows[r].read) << "row " << r + 1;
  }
}

// Only a file read whole becomes the table's file: a part written back
// would cut the rest away. What could be read is shown.
TEST(HistoryFile, AFileThatCannotBeReadWholeIsShownAsReadAndBoundToNothing) {
  struct Case {
    const char* what;
    std::string rows;  // after START; empty: no START at all
    bool firstRowShown;
  } cases[] = {
      {"a row line that cannot be read", " 1 , 3 , 0 , 1 , 0 , 1 , 6.500 , \r\nx , 7 , 0 , 1 , 0 , 1 , 7.5 , \r\n",
       true},
      {"no START", "", false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    Sprinters c;
    const std::string broken = "Sprinters_01-14-2024_10_05_AM_.txt";  // listed before the one on screen
    const std::string bytes = k.rows.empty() ? " 1 , 3 , 0 , 1 , 0 , 1 , 6.500 , \r\n" : "header\r\nSTART\r\n" + k.rows;
    c.Write(c.TimerData(broken), bytes);
    c.PickGroup("Sprinters.txt");
    c.PickHistory(broken);
    EXPECT_EQ(c.Messages(), std::vector<std::string>{kErrorReadingFileMessage});
    EXPECT_EQ(c.form.Combo2.Text(), "");
    EXPECT_EQ(c.CanvasLineWith("6.500").has_value(), k.firstRowShown);
    EXPECT_FALSE(c.CanvasLineWith("6.123")) << "nothing of the history before";
    c.EnterScore("3", "17", "1");
    EXPECT_EQ(c.LastMessage(), kChooseHistoryMessage);
    EXPECT_EQ(c.Read(c.TimerData(broken)), bytes);
  }
}

TEST(HistoryFile, AMissingFileIsAskedAboutFirst) {
  for (bool ok : {false, true}) {
    Sprinters c;
    const std::string gone = "Sprinters_01-16-2024_10_05_AM_.txt";
    c.PutHistory(gone, {{1, 3, 0, 1, 0, 1, {"6.500"}}});
    c.PickGroup("Sprinters.txt");
    fs::remove(c.TimerData(gone));  // removed by another program since it was listed
    c.Answer({ok});
    c.PickHistory(gone);
    EXPECT_EQ(c.Questions(), std::vector<std::string>{gone + " File Does Not Exist"});
    EXPECT_EQ(c.Messages(), std::vector<std::string>{ok ? kErrorReadingFileMessage : kFileCancelledMessage});
    EXPECT_EQ(c.form.Combo2.Text(), "");
    EXPECT_FALSE(c.Exists(c.TimerData(gone)));
  }
}

TEST(HistoryFile, AFailedWriteKeepsTheOldFileWhole) {
  Sprinters c;
  const std::string before = c.Read(c.TimerData(kExampleName));
  {
    FullDisk full;
    c.EnterScore("7", "18", "1");
  }
  EXPECT_EQ(c.Messages(), std::vector<std::string>{kErrorWritingFileMessage});
  EXPECT_EQ(c.Read(c.TimerData(kExampleName)), before);
  EXPECT_FALSE(c.CanvasLineWith("18")) << "the table is what its file holds";
  // A full disk still lets the folder for earlier versions be made; nothing is left in it.
  EXPECT_EQ(FolderNames(c.TimerData()), (std::vector<std::string>{"Previous", kExampleName}));
  EXPECT_TRUE(FolderNames(c.TimerData("Previous")).empty());
}

}  // namespace
}  // namespace rc::test
