#include <gtest/gtest.h>

#include "support/Canvas.h"
#include "support/ResultRows.h"
#include "support/TestForm.h"

namespace rc::test {
namespace {

std::vector<std::string> Lines(TestForm& t) { return CanvasLines(t->Picture1, t.metrics); }
std::vector<std::string> Seqs(TestForm& t) { return SeqColumn(t->Picture1, t.metrics); }

void FillAthletes(Form1& form, int count) {
  for (int a = 0; a < count; ++a) {
    form.AthleteTable[a][0] = std::to_string(a);
    form.AthleteTable[a][1] = "A" + std::to_string(a);
  }
}

TEST(ResultTable, VisibleRangeAndScrollBar) {
  struct Case {
    int rows, scoreMode, userPosition;
    int position, maximum, first, last;
  } cases[] = {
      {0, 0, 0, 0, 0, 1, 0},     // headings only
      {31, 0, 0, 0, 0, 1, 31},   // exactly one page: no scrolling
      {40, 0, 9, 9, 9, 10, 40},  // last page
      {40, 0, 5, 5, 9, 6, 36},
      {40, 0, 30, 9, 9, 10, 40},  // the scroll bar holds the user to its maximum
      {40, 1, 2, 9, 9, 10, 40},   // score entry keeps the last page in view
      {40, 1, 0, 9, 9, 10, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rows << " rows, score mode " << c.scoreMode << ", position " << c.userPosition);
    TestForm t;
    Form1& form = t.Load();
    FillResultRows(form, c.rows);
    form.Command_TestZozezov_Click();
    form.ScoreMode = c.scoreMode;
    form.VScroll1.SetValue(c.userPosition);  // a user's scroll raises Change
    form.VScroll1_GotFocus();                // and so does a click that does not move it
    EXPECT_EQ(form.VScroll1.Value(), c.position);
    EXPECT_EQ(form.VScroll1.Max(), c.maximum);
    EXPECT_EQ(form.VScroll1.Min(), 0);
    EXPECT_EQ(form.FirstVisibleRow, c.first);
    EXPECT_EQ(form.LastVisibleRow, c.last);
    EXPECT_EQ(form.CurrentRowCount, c.rows);
    EXPECT_EQ(Seqs(t), Numbers(c.first, c.last));  // rows on lines 4.., nothing past them
    EXPECT_EQ(TextAt(form.Picture1, t.metrics, 0, 1), "SEQ");
  }
}

TEST(ResultTable, ShrinkingTableDrawsItsNewLastPage) {
  TestForm t;
  Form1& form = LoadWithResults(t, 60);
  form.CopyZozezovToRankTables();
  form.RankCount = 60;
  form.ViewMode = 1;
  form.VScroll1.SetValue(29);
  ASSERT_EQ(Seqs(t), Numbers(30, 60));

  form.RankCount = 35;  // a ranking left fewer rows
  form.DrawResultTable();
  EXPECT_EQ(form.VScroll1.Value(), 4);
  EXPECT_EQ(form.FirstVisibleRow, 5);
  EXPECT_EQ(Seqs(t), Numbers(5, 35));

  form.RankCount = 10;  // less than a page
  form.DrawResultTable();
  EXPECT_EQ(form.VScroll1.Value(), 0);
  EXPECT_EQ(form.VScroll1.Max(), 0);
  EXPECT_EQ(Seqs(t), Numbers(1, 10));
}

TEST(ResultTable, FinishPageColumns) {
  TestForm t;
  Form1& form = t.Load();
  form.AthleteTable[12][1] = "Abcdefghijklmnopqrstuvwxyz0123";  // cut to 20
  form.TestNames[3] = "Shuttle run over forty metres, timed";  // cut to 25
  form.ResultKeys(0, 1) = 0;  // SEQ 0 shows blank
  form.ResultKeys(1, 1) = 12;
  form.ResultKeys(4, 1) = 3;
  form.ResultKeys(5, 1) = 1;
  form.ResultTimes(0, 1) = 12345;
  form.ResultTimes(1, 1) = 845;
  form.ResultTimes(2, 1) = 5;
  form.ResultKeys(0, 2) = 2;
  form.ResultKeys(1, 2) = 230;  // no start-list row for it
  form.ResultKeys(4, 2) = 11;   // nor a test name
  form.ResultKeys(5, 2) = 8;
  form.ResultTimes(0, 2) = 0;
  form.ResultCount = 2;
  form.Command_TestZozezov_Click();

  std::vector<std::string> expected = {
      LineOf({{1, "SEQ"}, {7, "ATH #"}, {16, "ATH NAME"}, {37, "TEST ID"}, {48, "EVENT NAME"}, {80, "FINISH"},
              {95, "SPLIT1"}, {110, "SPLIT2"}}),
      LineOf({{80, "SCORE"}}),
      std::string(9, ' '),
      "",
      LineOf({{7, "12"}, {16, "Abcdefghijklmnopqrst"}, {37, "3"}, {48, "Shuttle run over forty me"}, {80, "12.345"},
              {95, "0.845"}, {110, "0.005"}}),
      LineOf({{1, "2"}, {7, "230"}, {37, "11"}, {80, "0"}}),
  };
  EXPECT_EQ(Lines(t), expected);
}

TEST(ResultTable, SplitPageColumns) {
  TestForm t;
  Form1& form = t.Load();
  FillResultRows(form, 2);
  form.AthleteTable[1][1] = "Ann";
  for (int k = 1; k <= 8; ++k) form.ResultTimes(k, 1) = k * 1000 + 100;
  form.ResultKeys(5, 2) = 4;  // direct values: splits in tenths
  form.ResultTimes(3, 2) = 35;
  form.ResultTimes(8, 2) = 7;
  form.Command_TestZozezov_Click();
  form.Command_Split_Click();

  std::vector<std::string> expected = {
      LineOf({{1, "SEQ"}, {7, "ATH #"}, {16, "ATH NAME"}, {37, "SPLIT3"}, {52, "SPLIT4"}, {67, "SPLIT5"},
              {82, "SPLIT6"}, {97, "SPLIT7"}, {112, "SPLIT8"}}),
      std::string(9, ' '),
      "",
      "",
      LineOf({{1, "1"}, {7, "1"}, {16, "Ann"}, {37, "3.100"}, {52, "4.100"}, {67, "5.100"}, {82, "6.100"},
              {97, "7.100"}, {112, "8.100"}}),
      LineOf({{1, "2"}, {7, "2"}, {37, "3.5"}, {112, "0.7"}}),
  };
  EXPECT_EQ(Lines(t), expected);
}

TEST(ResultTable, ScreenChangeKeepsTheScrollPosition) {
  TestForm t;
  Form1& form = t.Load();
  FillResultRows(form, 71);
  FillAthletes(form, 36);  // 50 start-list lines
  form.Command_TestZozezov_Click();
  form.VScroll1.SetValue(40);
  ASSERT_EQ(Seqs(t), Numbers(41, 71));

  form.Command_StartList_Click();
  EXPECT_EQ(form.VScroll1.Value(), 13);
  EXPECT_EQ(form.FirstVisibleRow, 14);
  EXPECT_EQ(form.LastVisibleRow, 50);
  auto lines = Lines(t);
  ASSERT_EQ(lines.size(), 37u);
  EXPECT_EQ(lines[0], form.ScreenLines[13]);
  EXPECT_EQ(lines[36], form.ScreenLines[49]);
}

TEST(ResultTable, LongStartListNeverReadsRowsPastTheTable) {
  // A ranked table is put back while the start list, with more lines than the
  // table has rows, is the current content.
  TestForm t;
  Form1& form = t.Load();
  FillResultRows(form, kMaxResultRows);
  FillAthletes(form, kAthleteRows);  // 214 start-list lines
  form.Command_StartList_Click();
  form.Command_TestZozezov_Click();
  form.RankCount = 3;
  form.ViewMode = 1;
  form.DrawResultTable();

  EXPECT_NO_THROW(form.Command_StartList_Click());
  EXPECT_EQ(form.ViewMode, 0);
  EXPECT_EQ(form.VScroll1.Value(), 177);
  auto lines = Lines(t);
  ASSERT_EQ(lines.size(), 37u);
  EXPECT_EQ(lines[36], form.ScreenLines[213]);
}

}  // namespace
}  // namespace rc::test
