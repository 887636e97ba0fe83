// The group start-list file as bytes: written byte for byte as the whole-file
// example, and read back line by line after "START".
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

#include "files/FileTestSupport.h"
#include "files/GroupFormat.h"

namespace rc::test {
namespace {

using Fields = std::array<std::string, 6>;

// The start list of the whole-file example: Sprinters on 15 January 2024.
AthleteTableType SprintersAthletes() {
  AthleteTableType athletes{};
  athletes[3] = {"3", "Lee Ray", "14", "160", "48", "", "field 6 is never stored"};
  athletes[7] = {"7", "Kim Doe", "15", "", "50", "", ""};
  return athletes;
}

std::array<std::string, kTestCount> TestNames(std::initializer_list<std::string> names) {
  std::array<std::string, kTestCount> all{};
  std::copy(names.begin(), names.end(), all.begin());
  return all;
}

// The fields read for a row (each row is read once).
std::optional<Fields> FieldsOf(const GroupFileContents& contents, int row) {
  std::optional<Fields> fields;
  for (const auto& athlete : contents.athletes) {
    if (athlete.row == row) fields = athlete.fields;
  }
  return fields;
}

TEST(GroupFormat, WritesTheWholeFileExample) {
  EXPECT_EQ(
      BuildGroupFileBytes("Sprinters.txt", "01-15-2024", TestNames({"40 m dash", "Shuttle"}), SprintersAthletes()),
      Fixture("Sprinters.txt"));
}

TEST(GroupFormat, AnEmptyGroupIsTwentyLines) {
  AthleteTableType athletes{};
  athletes[50][0] = "250";  // a number above 199 is never written
  const std::string bytes = BuildGroupFileBytes("Empty.txt", "01-15-2024", {}, athletes);
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 20);
  EXPECT_EQ(bytes.substr(bytes.size() - 11), "Empty.txt\r\n");
}

TEST(GroupFormat, RoundTripKeepsWhatTheFormatCanHold) {
  AthleteTableType athletes{};
  athletes[0] = {"0", "Zero", "", "", "", "", ""};
  athletes[12] = {"12", "  Padded Name  ", " 14", "", "", "misc ", "six"};
  athletes[199] = {"199", "Top", "1", "2", "3", "4", ""};
  // A test name is a line of its own: commas and end blanks survive.
  auto names = TestNames({" 100 m, flying "});
  names[9] = "Last";
  const GroupFileContents read = ParseGroupFile(BuildGroupFileBytes("Round.txt", "01-15-2024", names, athletes));
  EXPECT_TRUE(read.hasStart);
  EXPECT_FALSE(read.readError);
  EXPECT_TRUE(read.leftOut.empty());
  EXPECT_EQ(read.testNames, std::vector<std::string>(names.begin(), names.end()));
  ASSERT_EQ(read.athletes.size(), 3u);
  EXPECT_EQ(FieldsOf(read, 0), (Fields{"0", "Zero", "", "", "", ""}));
  // Blanks at the ends of athlete fields go; field 6 is never stored.
  EXPECT_EQ(FieldsOf(read, 12), (Fields{"12", "Padded Name", "14", "", "", "misc"}));
  EXPECT_EQ(FieldsOf(read, 199), (Fields{"199", "Top", "1", "2", "3", "4"}));
}

std::string TenNames() {
  std::string text = "Dash\r\n";
  for (int k = 1; k < 10; ++k) text += "\r\n";
  return text + "G.txt\r\n";
}

TEST(GroupFormat, LinesAfterStart) {
  using LeftOut = std::pair<int, std::string>;  // the file's line number and the line
  struct Case {
    const char* what;
    std::string afterStart;  // the lines after "START", the second line of the file
    bool readError;
    size_t testNames;  // how many were read
    std::vector<std::pair<int, Fields>> rows;
    std::vector<LeftOut> leftOut;
  } cases[] = {
      {"ends right after START", "", true, 0, {}, {}},
      {"five test names only", "A\r\nB\r\nC\r\nD\r\nE\r\n", true, 5, {}, {}},
      {"no group-name line", "Dash\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n", true, 10, {}, {}},
      // Lines 14 to 16: a negative number is left out, and the lines after it are read.
      {"a negative number",
       TenNames() + "3 , Ann , \r\n-2 , Neg , \r\n5 , Late , \r\n",
       false,
       10,
       {{3, {"3", "Ann", "", "", "", ""}}, {5, {"5", "Late", "", "", "", ""}}},
       {{15, "-2 , Neg"}}},
      {"200 and above",
       TenNames() + "200 , Big , \r\n6 , Six , \r\n199.5 , Round , ",
       false,
       10,
       {{6, {"6", "Six", "", "", "", ""}}},
       {{14, "200 , Big"}, {16, "199.5 , Round"}}},
      // Blank lines (an editor's last one too) are no athletes: athlete 0 stays.
      {"blank lines are no athletes",
       TenNames() + "0 , Zed Zero , \r\n\r\n , , , , , , \r\n  \r\n",
       false,
       10,
       {{0, {"0", "Zed Zero", "", "", "", ""}}},
       {}},
      // Only a field that is wholly a number names a row: the rest is named, not read as 0 or 12.
      {"numbers that are not whole numbers",
       TenNames() + "abc , Someone , \r\n1e3 , Exp , \r\n12b , Twelve , \r\n0 , Zed , \r\n7 , Kim\r\nNoComma\r\n"
                    " , Nameless , \r\n-0.7 , Minus , \r\n 4 , Four , \r\n",
       false,
       10,
       {{0, {"0", "Zed", "", "", "", ""}}, {7, {"7", "", "", "", "", ""}}, {4, {"4", "Four", "", "", "", ""}}},
       {{14, "abc , Someone"}, {15, "1e3 , Exp"}, {16, "12b , Twelve"}, {19, "NoComma"}, {20, " , Nameless"},
        {21, "-0.7 , Minus"}}},
      // A long line is named by its beginning.
      {"a 5 MB line",
       TenNames() + std::string(5'000'000, 'x') + " , Long , \r\n",
       false,
       10,
       {},
       {{14, std::string(60, 'x') + "\x85"}}},
      // A row read twice: the first line stays, the later one is named.
      {"a number read twice",
       TenNames() + "5 , Eve First , \r\n6 , Six , \r\n5 , Eve Again , \r\n5.0 , Eve Third , \r\n",
       false,
       10,
       {{5, {"5", "Eve First", "", "", "", ""}}, {6, {"6", "Six", "", "", "", ""}}},
       {{16, "5 , Eve Again"}, {17, "5.0 , Eve Third"}}},
      {"a comma in a name shifts the fields",
       TenNames() + "8 , Doe, Kim , 15 , \r\n",
       false,
       10,
       {{8, {"8", "Doe", "Kim", "15", "", ""}}},
       {}},
      {"halves go to the even row",
       TenNames() + "12.5 , Even , \r\n",
       false,
       10,
       {{12, {"12.5", "Even", "", "", "", ""}}},
       {}},
      {"a short line: text after the last comma is lost",
       TenNames() + "7 , Kim , 15\r\n",
       false,
       10,
       {{7, {"7", "Kim", "", "", "", ""}}},
       {}},
      {"LF-only lines read alike",
       "Dash\n\n\n\n\n\n\n\n\n\nG.txt\n9 , Nine , \n",
       false,
       10,
       {{9, {"9", "Nine", "", "", "", ""}}},
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const GroupFileContents read = ParseGroupFile("anything\r\nSTART\r\n" + c.afterStart);
    EXPECT_TRUE(read.hasStart);
    EXPECT_EQ(read.readError, c.readError);
    EXPECT_EQ(read.testNames.size(), c.testNames);
    if (!read.testNames.empty()) {
      EXPECT_EQ(read.testNames[0], c.afterStart.substr(0, c.afterStart.find_first_of("\r\n")));
    }
    std::set<int> rows, expectedRows;
    for (const auto& athlete : read.athletes) rows.insert(athlete.row);
    for (const auto& [row, fields] : c.rows) {
      expectedRows.insert(row);
      EXPECT_EQ(FieldsOf(read, row), fields) << "row " << row;
    }
    EXPECT_EQ(rows, expectedRows);
    std::vector<LeftOut> leftOut;
    for (const auto& line : read.leftOut) leftOut.push_back({line.lineNumber, line.text});
    EXPECT_EQ(leftOut, c.leftOut);
  }
}

TEST(GroupFormat, WithoutStartNothingIsRead) {
  const GroupFileContents read = ParseGroupFile("Dash\r\n3 , Ann , \r\nstart\r\n START\r\n");
  EXPECT_FALSE(read.hasStart);
  EXPECT_TRUE(read.testNames.empty());
  EXPECT_TRUE(read.athletes.empty());
}

}  // namespace
}  // namespace rc::test
