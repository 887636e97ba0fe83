// Athletes pasted from a spreadsheet: which rows the start list would take,
// which listed athletes they replace, and which rows it refuses and why.
#include <gtest/gtest.h>

#include "base/Messages.h"
#include "editing/PastedAthletes.h"

namespace rc::test {
namespace {

AthleteTableType StartListWith(std::initializer_list<std::pair<size_t, const char*>> athletes) {
  AthleteTableType list{};
  for (auto [row, name] : athletes) list[row] = {std::to_string(row), name, "", "", "", "", ""};
  return list;
}

TEST(PastedAthletes, TwentyFiveRowsOfASpreadsheetAreTwentyFiveAthletes) {
  // As a spreadsheet copies them: a header row, CR LF after every row, empty
  // cells at the ends of rows where misc (or more) is empty.
  std::string text = "Athlete #\tName\tAge\tHeight\tWeight\tMisc\r\n";
  for (int n = 1; n <= 25; ++n) {
    text += std::to_string(n * 3) + "\tAthlete " + std::to_string(n) + "\t" + std::to_string(12 + n % 5) + "\t" +
            (n % 2 ? "160" : "") + "\t\t" + (n == 7 ? "captain" : "") + "\r\n";
  }
  const PastedRoster roster = ReadPastedAthletes(text, StartListWith({{3, "Old Name"}, {30, "Kept"}, {31, "Other"}}));
  EXPECT_TRUE(roster.headerSkipped);
  EXPECT_TRUE(roster.refused.empty());
  ASSERT_EQ(roster.athletes.size(), 25u);
  for (int n = 1; n <= 25; ++n) {
    const PastedAthlete& a = roster.athletes[static_cast<size_t>(n - 1)];
    SCOPED_TRACE(n);
    EXPECT_EQ(a.row, static_cast<size_t>(n * 3));
    EXPECT_EQ(a.fields, (AthleteRow{std::to_string(n * 3), "Athlete " + std::to_string(n), std::to_string(12 + n % 5),
                                    n % 2 ? "160" : "", "", n == 7 ? "captain" : "", ""}));
  }
  // Athletes 3 and 30 are on the list already; 31 is not pasted.
  EXPECT_EQ(roster.replaced, (std::vector<int>{3, 30}));
}

TEST(PastedAthletes, ARowThatCannotBeStoredIsListedWithItsReasonAndNotTaken) {
  struct Case {
    const char* row;
    const char* reason;
  } cases[] = {
      {"200\tToo High", kPastedNumberOutOfRangeMessage},
      {"199.5\tToo High", kPastedNumberOutOfRangeMessage},
      {"-1\tNegative", kPastedNumberOutOfRangeMessage},
      {"12b\tLetters", kPastedNotANumberMessage},
      {"x\tNo Number", kPastedNotANumberMessage},
      {"\tNo Number", kPastedNotANumberMessage},
      {"12\tRay, Lee", "Name: Commas Cannot Be Stored In Athlete Fields"},
      {"12\tLee\t14\t160\t50\tleft, right", "Misc: Commas Cannot Be Stored In Athlete Fields"},
      {"12\tLee\x01", "Name: Line Breaks, Tabs And Control Characters Cannot Be Stored"},
      {"12\t\"two\nlines\"", "Name: Line Breaks, Tabs And Control Characters Cannot Be Stored"},
      {"12\tLee\t14\t160\t50\tmisc\tseventh", kPastedTooManyCellsMessage},
      {"12", kPastedOnlyNumberMessage},
      {"12\t\t\t\t\t", kPastedOnlyNumberMessage},
      {"4\tTwice", kPastedTwiceMessage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    // Good rows around the bad one, LF line ends, no header.
    const std::string text = "4\tFirst\n" + std::string(c.row) + "\n5\tLast\n";
    const PastedRoster roster = ReadPastedAthletes(text, StartListWith({{12, "Kept"}}));
    ASSERT_EQ(roster.refused.size(), 1u);
    EXPECT_EQ(roster.refused[0].line, 2);
    EXPECT_EQ(roster.refused[0].reason, c.reason);
    ASSERT_EQ(roster.athletes.size(), 2u);
    EXPECT_EQ(roster.athletes[0].fields[1], "First");
    EXPECT_EQ(roster.athletes[1].fields[1], "Last");
    EXPECT_TRUE(roster.replaced.empty()) << "athlete 12 replaced by a refused row";
    EXPECT_FALSE(roster.headerSkipped);
  }
}

TEST(PastedAthletes, NumbersAsEnterTakesThemAndTheSpreadsheetsOwnSpellings) {
  // CR line ends, a quoted cell with a doubled quote, blanks around cells,
  // an empty row, no line end after the last row.
  const std::string text = "007\tBond\r\r 12.5 \t \"Ann \"\"Speedy\"\" Lee\" \t14\r13.5\tMo";
  const PastedRoster roster = ReadPastedAthletes(text, AthleteTableType{});
  ASSERT_TRUE(roster.refused.empty()) << roster.refused[0].reason;
  ASSERT_EQ(roster.athletes.size(), 3u);
  EXPECT_EQ(roster.athletes[0].row, 7u);
  EXPECT_EQ(roster.athletes[0].fields[0], "007");
  EXPECT_EQ(roster.athletes[1].row, 12u);
  EXPECT_EQ(roster.athletes[1].fields[0], "12.5");
  EXPECT_EQ(roster.athletes[1].fields[1], "Ann \"Speedy\" Lee");
  EXPECT_EQ(roster.athletes[1].fields[2], "14");
  EXPECT_EQ(roster.athletes[2].row, 14u);
  // A first row of words only is a header; one with a number in it is an athlete's (and refused).
  EXPECT_TRUE(ReadPastedAthletes("#\tName\n1\tA\n", AthleteTableType{}).headerSkipped);
  const PastedRoster noHeader = ReadPastedAthletes("Kim\tDoe\t15\n1\tA\n", AthleteTableType{});
  EXPECT_FALSE(noHeader.headerSkipped);
  ASSERT_EQ(noHeader.refused.size(), 1u);
  EXPECT_EQ(noHeader.refused[0].line, 1);
  EXPECT_EQ(noHeader.refused[0].text, "Kim  Doe  15");
}

}  // namespace
}  // namespace rc::test
