// The printed start list and result table as lines of texts at millimetres.
#include <gtest/gtest.h>

#include "reports/ReportLayout.h"

namespace rc::test {
namespace {

// One printed line as "mm:text|mm:text".
std::vector<std::string> Rendered(const std::vector<ReportLine>& lines) {
  std::vector<std::string> out;
  for (const ReportLine& line : lines) {
    std::string text;
    for (const PlacedText& part : line) {
      if (!text.empty()) text += "|";
      text += std::to_string(static_cast<int>(part.mm)) + ":" + part.text;
    }
    out.push_back(text);
  }
  return out;
}

const ReportHeading kHeading = {"Tamsel Timing  RI Vevadid Edarod", "Language", "Sprinters.txt", "12-05-2026"};

struct Group {
  AthleteTableType athletes{};
  std::array<std::string, kTestCount> testNames{};
  Group() {
    athletes[3] = {"3", "Lee Ray", "14", "160", "48", "", ""};
    athletes[12] = {"12", "Kim Doe", "15", "", "50", "x", ""};
    athletes[50] = {"250", "Too High", "", "", "", "", ""};  // not listed
    testNames[0] = "40 m dash";
  }
};

TEST(ReportLayout, StartListHeaderTenTestNamesAndTheListedAthletes) {
  const Group g;
  const std::vector<std::string> expected = {
      "0:         ", "0:         ", "0:         ",
      "0:Tamsel Timing  RI Vevadid Edarod", "0:Language", "0:Group  =  Sprinters.txt", "0:Date  =  12-05-2026",
      "0:         ",
      "0:EventName 0  =  40 m dash", "0:EventName 1  =  ", "0:EventName 2  =  ", "0:EventName 3  =  ",
      "0:EventName 4  =  ", "0:EventName 5  =  ", "0:EventName 6  =  ", "0:EventName 7  =  ",
      "0:EventName 8  =  ", "0:EventName 9  =  ",
      "0:         ",
      "0:Athlete #  =   3    Name  =  Lee Ray    Age  =  14    Height  =  160    Weight  =  48    Misc  =  ",
      "0:Athlete #  =   12    Name  =  Kim Doe    Age  =  15    Height  =      Weight  =  50    Misc  =  x",
  };
  EXPECT_EQ(Rendered(StartListReport(kHeading, g.testNames, g.athletes)), expected);
}

TEST(ReportLayout, ResultTableOnBothPagesWithTheLineUnderTheHeading) {
  const Group g;
  ResultsTable table;
  auto timed = [&](int row, int athlete, int finish, int split1) {
    table.keys(0, row) = static_cast<int16_t>(row);
    table.keys(1, row) = static_cast<int16_t>(athlete);
    table.keys(5, row) = 1;
    table.values(0, row) = finish;
    table.values(1, row) = split1;
  };
  timed(1, 3, 6123, 3001);
  timed(2, 12, 5999, 0);
  table.values(3, 2) = 1500;  // SPLIT3 of row 2
  std::vector<FormattedRow> rows;
  for (int r = 1; r <= 2; ++r) rows.push_back(FormatRow(table.keys, table.values, r, g.athletes, g.testNames));

  auto page1 = Rendered(ResultReport(kHeading, {}, 1, rows));
  ASSERT_EQ(page1.size(), 17u);
  EXPECT_EQ(page1[3], "20:Tamsel Timing  RI Vevadid Edarod");
  EXPECT_EQ(page1[5], "20:Group  =  Sprinters.txt");
  EXPECT_EQ(page1[6], "20:Date  =  12-05-2026");
  EXPECT_EQ(page1[7], "0:         ");  // neither a ranking's nor a profile's line
  EXPECT_EQ(page1[10], "20:SEQ|30:ATH #|50:ATH NAME|85:TEST ID|105:EVENT NAME|155:FINISH|175:SPLIT1|195:SPLIT2");
  EXPECT_EQ(page1[11], "155:SCORE");
  EXPECT_EQ(page1[15], "20:1|30:3|50:Lee Ray|85:0|105:40 m dash|155:6.123|175:3.001|195:");
  EXPECT_EQ(page1[16], "20:2|30:12|50:Kim Doe|85:0|105:40 m dash|155:5.999|175:|195:");

  auto page2 = Rendered(ResultReport(kHeading, {}, 2, rows));
  ASSERT_EQ(page2.size(), 17u);
  EXPECT_EQ(page2[10], "20:SEQ|30:ATH #|50:ATH NAME|85:SPLIT3|105:SPLIT4|125:SPLIT5|145:SPLIT6|165:SPLIT7|185:SPLIT8");
  EXPECT_EQ(page2[11], "0:         ");
  EXPECT_EQ(page2[16], "20:2|30:12|50:Kim Doe|85:1.500|105:|125:|145:|165:|185:");

  // The line under the heading comes before the blank lines, which stay three.
  auto ranked = Rendered(ResultReport(kHeading, {{0, "Rank Zozezov"}}, 1, rows));
  ASSERT_EQ(ranked.size(), 18u);
  EXPECT_EQ(ranked[7], "0:Rank Zozezov");
  EXPECT_EQ(ranked[8], "0:         ");
  EXPECT_EQ(ranked[11], page1[10]);
  EXPECT_EQ(ranked[17], page1[16]);
}

}  // namespace
}  // namespace rc::test
