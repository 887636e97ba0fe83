#include <gtest/gtest.h>

#include "support/AthleteBoxes.h"
#include "support/Canvas.h"
#include "support/ResultRows.h"
#include "support/TestForm.h"

namespace rc::test {
namespace {

void SetAthlete(Form1& form, int row, AthleteRow fields) { form.AthleteTable[static_cast<size_t>(row)] = fields; }

TEST(StartList, LinesOfAGroup) {
  TestForm t;
  Form1& form = t.Load();
  form.GroupFileName = "Team A.txt";
  form.TestNames[0] = "Sprint";
  form.TestNames[9] = "Jump";
  SetAthlete(form, 7, {"7", "Ann", "12", "150", "40", "left", "ignored"});
  SetAthlete(form, 3, {"abc", "Bob", "", "", "", "", ""});      // no number: listed as 0
  SetAthlete(form, 5, {"250", "Too big", "", "", "", "", ""});  // not listed
  SetAthlete(form, 12, {"12.5", "Cy", "", "", "", "", ""});
  SetAthlete(form, 9, {"", "No number", "", "", "", "", ""});  // no athlete in this row
  form.Command_StartList_Click();

  std::vector<std::string> expected = {
      "Group  = Team A.txt",
      "Date  =  01-15-2024",
      "         ",
      "EventName 0  =  Sprint",
      "EventName 1  =  ",
      "EventName 2  =  ",
      "EventName 3  =  ",
      "EventName 4  =  ",
      "EventName 5  =  ",
      "EventName 6  =  ",
      "EventName 7  =  ",
      "EventName 8  =  ",
      "EventName 9  =  Jump",
      "         ",
      "Athlete #  =   0   Name  =  Bob    Age  =      Height  =      Weight  =      Misc  =  ",
      "Athlete #  =   7   Name  =  Ann    Age  =  12    Height  =  150    Weight  =  40    Misc  =  left",
      "Athlete #  =   12.5   Name  =  Cy    Age  =      Height  =      Weight  =      Misc  =  ",
  };
  EXPECT_EQ(form.ScreenLineCount, 17);
  EXPECT_EQ(std::vector<std::string>(form.ScreenLines.begin(), form.ScreenLines.begin() + 17), expected);
  EXPECT_EQ(CanvasLines(form.Picture1, t.metrics), expected);
}

TEST(StartList, ThirtySevenLinesToAPage) {
  struct Case {
    int athletes, lines, maximum;
  } cases[] = {{22, 36, 0}, {23, 37, 0}, {24, 38, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.athletes << " athletes");
    TestForm t;
    Form1& form = t.Load();
    for (int a = 1; a <= c.athletes; ++a) SetAthlete(form, a, {std::to_string(a), "N", "", "", "", "", ""});
    form.Command_StartList_Click();
    EXPECT_EQ(form.ScreenLineCount, c.lines);
    EXPECT_EQ(form.VScroll1.Max(), c.maximum);
    auto drawn = CanvasLines(form.Picture1, t.metrics);
    ASSERT_EQ(drawn.size(), std::min(c.lines, 37));
    EXPECT_EQ(drawn[0], form.ScreenLines[0]);

    form.VScroll1.SetValue(1);
    drawn = CanvasLines(form.Picture1, t.metrics);
    EXPECT_EQ(drawn.front(), form.ScreenLines[static_cast<size_t>(c.maximum)]);
    EXPECT_EQ(drawn.back(), form.ScreenLines[static_cast<size_t>(c.lines - 1)]);
  }
}

TEST(StartList, EveryRedrawReadsTheTablesAndTheDate) {
  TestForm t;
  Form1& form = t.Load();
  t.clock.now = {2024, 1, 15, 23, 59, 59};
  form.Command_StartList_Click();
  EXPECT_EQ(TextAt(form.Picture1, t.metrics, 1, 1), "Date  =  01-15-2024");

  t.clock.now = {2024, 1, 16, 0, 0, 1};
  SetAthlete(form, 4, {"4", "Dee", "", "", "", "", ""});
  form.VScroll1_GotFocus();
  EXPECT_EQ(TextAt(form.Picture1, t.metrics, 1, 1), "Date  =  01-16-2024");
  EXPECT_EQ(form.ScreenLineCount, 15);
}

TEST(StartList, EndsRankAndScoreEntryButNotProfile) {
  TestForm t;
  Form1& form = LoadWithResults(t, 3);
  form.Command_SortRank_Click();
  ASSERT_EQ(form.RankMode, 1);
  TypeIntoAthleteBoxes(form);
  form.Command_StartList_Click();
  EXPECT_EQ(AthleteBoxTexts(form), kEmptyBoxes);
  EXPECT_EQ(form.RankMode, 0);
  EXPECT_EQ(form.Command_SortRank.BackColour(), Colour::ButtonFace());
  EXPECT_EQ(form.Label_Athlete.Text(), "Athlete #");
  EXPECT_EQ(form.Label_Misc.Text(), "Misc");
  EXPECT_EQ(form.Command_StartList.BackColour(), ActiveButtonColour);
  EXPECT_EQ(form.Command_TestZozezov.BackColour(), Colour::ButtonFace());

  form.Command_TestZozezov_Click();
  form.SortData_Click();  // profile entry rides on score mode
  TypeIntoAthleteBoxes(form);
  form.Command_StartList_Click();
  EXPECT_EQ(AthleteBoxTexts(form), kEmptyBoxes);
  EXPECT_EQ(form.ScoreMode, 0);
  EXPECT_EQ(form.ProfileMode, 1);
  EXPECT_EQ(form.Label_Name.Text(), "Name");
}

TEST(StartList, FromARankedTableThePositionGoesToTheStartListsLastPage) {
  TestForm t;
  Form1& form = t.Load();
  for (int a = 1; a <= 36; ++a) SetAthlete(form, a, {std::to_string(a), "N", "", "", "", "", ""});  // 50 lines
  form.Command_StartList_Click();
  FillResultRows(form, 100);
  form.Command_TestZozezov_Click();
  form.RankKeys(0, 1) = 77;  // a ranking in the working copy
  form.RankCount = 5;
  form.ViewMode = 1;
  form.SortData.SetBackColour(ActiveButtonColour);
  form.DrawResultTable();

  form.Command_StartList_Click();
  EXPECT_EQ(form.ViewMode, 0);
  EXPECT_EQ(form.RankKeys(0, 1), 1);  // the complete results are back in the working copy
  EXPECT_EQ(form.SortData.BackColour(), Colour::ButtonFace());
  EXPECT_EQ(form.VScroll1.Value(), 13);
  auto drawn = CanvasLines(form.Picture1, t.metrics);
  ASSERT_EQ(drawn.size(), 37u);
  EXPECT_EQ(drawn.back(), form.ScreenLines[49]);
}

}  // namespace
}  // namespace rc::test
