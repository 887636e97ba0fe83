// The results-history file as bytes: written byte for byte as the whole-file
// example, and read back row line by row line after "START".
#include <gtest/gtest.h>

#include <algorithm>

#include "files/FileTestSupport.h"
#include "files/HistoryFormat.h"

namespace rc::test {
namespace {

constexpr const char* kExampleName = "Sprinters_01-15-2024_10_05_AM_.txt";

// A timed run of athlete 3 in test 0 and a score of 17 for athlete 7 in test 1.
const std::vector<HistoryLine> kExampleRows = {{{1, 3, 0, 2, 0, 1}, {"6.123", "3.001"}}, {{2, 7, 0, 1, 1, 8}, {"17"}}};

TEST(HistoryFormat, WritesTheWholeFileExample) {
  EXPECT_EQ(BuildHistoryFileBytes(kExampleName, "01-15-2024", kExampleRows), Fixture(kExampleName));
}

TEST(HistoryFormat, WritesExactlyTheRowsGiven) {
  const std::string example = Fixture(kExampleName);
  const std::string one = BuildHistoryFileBytes(kExampleName, "01-15-2024", {kExampleRows[0]});
  EXPECT_EQ(one, example.substr(0, one.size()));
  EXPECT_EQ(std::count(one.begin(), one.end(), '\n'), 10);

  const std::string none = BuildHistoryFileBytes(kExampleName, "01-15-2024", {});
  EXPECT_EQ(none.substr(none.size() - 7), "START\r\n");
  const HistoryFileContents read = ParseHistoryFile(none);
  EXPECT_TRUE(read.hasStart);
  EXPECT_FALSE(read.readError);
  EXPECT_TRUE(read.rows.empty());
}

TEST(HistoryFormat, KeysComeBackAsWrittenAndCellsInTheirKindsUnits) {
  const std::vector<HistoryLine> written = {
      {{-5, -32768, 32767, 1, 12, 8}, {"-17"}},
      {{2, 199, 0, 3, 9, 1}, {"12.345", "5.000", "", "0.001"}},
      {{3, 4, 0, 2, 2, 4}, {"-1.500", "2.5", "", "", "", "", "", "", "0.1"}},
      {{6, 7, 0, 1, 0, 2}, {"2147483647"}},
  };
  const HistoryFileContents read = ParseHistoryFile(BuildHistoryFileBytes("H_1.txt", "01-15-2024", written));
  ASSERT_FALSE(read.readError);
  ASSERT_EQ(read.rows.size(), written.size());
  const std::array<int32_t, 9> values[] = {
      {-17, 0, 0, 0, 0, 0, 0, 0, 0},
      {12345, 5000, 0, 1, 0, 0, 0, 0, 0},
      {-1500, 25, 0, 0, 0, 0, 0, 0, 1},
      {2147483647, 0, 0, 0, 0, 0, 0, 0, 0},
  };
  for (size_t r = 0; r < written.size(); ++r) {
    EXPECT_EQ(read.rows[r].keys, written[r].keys) << "row " << r + 1;
    EXPECT_EQ(read.rows[r].values, values[r]) << "row " << r + 1;
  }
}

TEST(HistoryFormat, RowLines) {
  struct Case {
    const char* what;
    std::string rows;  // the lines after "START"
    bool error;
    size_t count;  // the rows read in full
    int32_t row1Value0, row1Value1;
  };
  const std::string good = " 1 , 2 , 0 , 1 , 0 , 1 , 6.5 , 2.5 , \r\n";
  std::string many;
  for (int i = 0; i < 199; ++i) many += good;
  const Case cases[] = {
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
    SCOPED_TRACE(c.what);
    const HistoryFileContents read = ParseHistoryFile("header\r\nSTART\r\n" + c.rows);
    EXPECT_TRUE(read.hasStart);
    EXPECT_EQ(read.readError, c.error);
    ASSERT_EQ(read.rows.size(), c.count);
    if (c.count == 0) continue;
    EXPECT_EQ(read.rows[0].values[0], c.row1Value0);
    EXPECT_EQ(read.rows[0].values[1], c.row1Value1);
  }
}

TEST(HistoryFormat, WithoutStartNothingIsRead) {
  const HistoryFileContents read = ParseHistoryFile(" 1 , 2 , 0 , 1 , 0 , 1 , 6.5 , \r\nstart\r\n");
  EXPECT_FALSE(read.hasStart);
  EXPECT_FALSE(read.readError);
  EXPECT_TRUE(read.rows.empty());
}

}  // namespace
}  // namespace rc::test
