// The result table on the canvas: one page of rows at fixed columns, the
// scroll bar's range, and the page kept from one screen to the next.
#include <gtest/gtest.h>

#include "support/Canvas.h"
#include "shell/TeamFixture.h"

namespace rc::test {
namespace {

TEST(ResultTable, VisibleRangeAndScrollBar) {
  struct Case {
    int rows;
    bool scoreEntry;
    int scrolledTo;
    int position, maximum, first, last;
  } cases[] = {
      {0, false, 0, 0, 0, 1, 0},     // headings only
      {31, false, 0, 0, 0, 1, 31},   // exactly one page: no scrolling
      {40, false, 9, 9, 9, 10, 40},  // the last page
      {40, false, 5, 5, 9, 6, 36},
      {40, false, 30, 9, 9, 10, 40},  // the scroll bar holds the coach to its maximum
      {40, true, 2, 9, 9, 10, 40},    // score entry keeps the last page in view
      {40, true, 0, 9, 9, 10, 40},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.rows << " rows" << (k.scoreEntry ? ", score entry" : "") << ", scrolled to "
                                    << k.scrolledTo);
    TeamCoach c(NumberedRows(k.rows));
    if (k.scoreEntry) c.Press(c.form.Command_Score);
    c.ScrollTo(k.scrolledTo);
    c.ClickScrollBar();  // redraws without moving it
    EXPECT_EQ(c.form.VScroll1.Value(), k.position);
    EXPECT_EQ(c.form.VScroll1.Max(), k.maximum);
    EXPECT_EQ(c.form.VScroll1.Min(), 0);
    EXPECT_EQ(Seqs(c), Numbers(k.first, k.last));  // rows on lines 4.., nothing past them
    EXPECT_EQ(TextAt(c.form.Picture1, c.metrics, 0, 1), "SEQ");
  }
}

TEST(ResultTable, AShorterTableDrawsItsNewLastPage) {
  const char* const shorter = "Team_01-16-2024_10_05_AM_.txt";
  const char* const shortest = "Team_01-17-2024_10_05_AM_.txt";
  Coach c(Coach::Start::Later);
  c.PutGroup("Team.txt", {});
  c.PutHistory(kTeamHistory, NumberedRows(60));
  c.PutHistory(shorter, NumberedRows(35));
  c.PutHistory(shortest, NumberedRows(10));
  c.StartProgram();
  c.PickGroup("Team.txt");
  c.PickHistory(kTeamHistory);
  c.ScrollTo(29);
  ASSERT_EQ(Seqs(c), Numbers(30, 60));

  c.PickHistory(shorter);
  EXPECT_EQ(c.form.VScroll1.Value(), 4);
  EXPECT_EQ(Seqs(c), Numbers(5, 35));

  c.PickHistory(shortest);  // less than a page
  EXPECT_EQ(c.form.VScroll1.Value(), 0);
  EXPECT_EQ(c.form.VScroll1.Max(), 0);
  EXPECT_EQ(Seqs(c), Numbers(1, 10));
}

TEST(ResultTable, FinishPageColumns) {
  std::vector<std::string> testNames(4);
  testNames[3] = "Shuttle run over forty metres, timed";  // cut to 25
  TeamCoach c({{0, 12, 0, 3, 3, 1, {"12.345", "0.845", "0.005"}},  // SEQ 0 shows blank
               {2, 230, 0, 1, 11, 8, {"0"}}},                      // no start-list row nor test name for it
              {{"12", "Abcdefghijklmnopqrstuvwxyz0123"}},          // cut to 20
              testNames);
  const std::vector<std::string> expected = {
      LineOf({{1, "SEQ"}, {7, "ATH #"}, {16, "ATH NAME"}, {37, "TEST ID"}, {48, "EVENT NAME"}, {80, "FINISH"},
              {95, "SPLIT1"}, {110, "SPLIT2"}}),
      LineOf({{80, "SCORE"}}),
      std::string(9, ' '),
      "",
      LineOf({{7, "12"}, {16, "Abcdefghijklmnopqrst"}, {37, "3"}, {48, "Shuttle run over forty me"}, {80, "12.345"},
              {95, "0.845"}, {110, "0.005"}}),
      LineOf({{1, "2"}, {7, "230"}, {37, "11"}, {80, "0"}}),
  };
  EXPECT_EQ(c.CanvasLines(), expected);
}

TEST(ResultTable, SplitPageColumns) {
  TeamCoach c({{1, 1, 0, 8, 0, 1, {"1.001", "1.100", "2.100", "3.100", "4.100", "5.100", "6.100", "7.100", "8.100"}},
               {2, 2, 0, 8, 0, 4, {"2.001", "", "", "3.5", "", "", "", "", "0.7"}}},  // direct values: splits in tenths
              {{"1", "Ann"}});
  c.Press(c.form.Command_Split);
  const std::vector<std::string> expected = {
      LineOf({{1, "SEQ"}, {7, "ATH #"}, {16, "ATH NAME"}, {37, "SPLIT3"}, {52, "SPLIT4"}, {67, "SPLIT5"},
              {82, "SPLIT6"}, {97, "SPLIT7"}, {112, "SPLIT8"}}),
      std::string(9, ' '),
      "",
      "",
      LineOf({{1, "1"}, {7, "1"}, {16, "Ann"}, {37, "3.100"}, {52, "4.100"}, {67, "5.100"}, {82, "6.100"},
              {97, "7.100"}, {112, "8.100"}}),
      LineOf({{1, "2"}, {7, "2"}, {37, "3.5"}, {112, "0.7"}}),
  };
  EXPECT_EQ(c.CanvasLines(), expected);
  EXPECT_TRUE(c.Lit(c.form.Command_Split));
  EXPECT_FALSE(c.Lit(c.form.Command_Finish));
}

TEST(ResultTable, ScreenChangeKeepsTheScrollPosition) {
  TeamCoach c(NumberedRows(71), NumberedAthletes(36));  // 50 start-list lines
  c.ScrollTo(40);
  ASSERT_EQ(Seqs(c), Numbers(41, 71));

  c.Press(c.form.Command_StartList);
  EXPECT_EQ(c.form.VScroll1.Value(), 13);  // the start list's maximum
  const auto lines = c.CanvasLines();
  ASSERT_EQ(lines.size(), 37u);
  EXPECT_EQ(lines[0], std::string(9, ' '));  // line 14 of 50: the blank line above the athletes
  EXPECT_EQ(lines[1].rfind("Athlete #  =   1   Name  =  Name 1 ", 0), 0u) << lines[1];
  EXPECT_EQ(lines[36].rfind("Athlete #  =   36   Name  =  Name 36 ", 0), 0u) << lines[36];
}

// A ranking is put back while the start list, with more lines than the table
// has rows, is drawn: no row past the table is read.
TEST(ResultTable, LongStartListNeverReadsRowsPastTheTable) {
  std::vector<Athlete> athletes = NumberedAthletes(199);
  athletes.push_back({"0", "Name 0"});  // 214 start-list lines
  TeamCoach c(NumberedRows(kMaxResultRows), athletes);
  c.Press(c.form.Command_SortRank);
  c.Type(c.form.Text_Athlete, "3");
  c.Press(c.form.Command_Enter);
  ASSERT_EQ(c.CanvasLineWith("SEQ"), c.CanvasLines()[0]);

  EXPECT_NO_THROW(c.Press(c.form.Command_StartList));
  EXPECT_EQ(c.form.VScroll1.Value(), 177);  // a ranking gives way to the start list's last page
  const auto lines = c.CanvasLines();
  ASSERT_EQ(lines.size(), 37u);
  EXPECT_EQ(lines[36].rfind("Athlete #  =   199   Name  =  Name 199 ", 0), 0u) << lines[36];
}

}  // namespace
}  // namespace rc::test
