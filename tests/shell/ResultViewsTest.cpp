// Test Zozezov and the two column pages, and the view buttons that show which
// screen is on.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/Canvas.h"
#include "shell/TeamFixture.h"

namespace rc::test {
namespace {

std::vector<std::string> Sorted(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return names;
}

TEST(ViewButtons, LitButtonsOfEachScreen) {
  Coach c(Coach::Start::Later);
  c.PutGroup("Team.txt", {{"5", "Kim Doe"}});
  c.PutHistory(kTeamHistory, NumberedRows(5));
  c.StartProgram();
  EXPECT_EQ(Sorted(c.LitButtons()), Sorted({"Command_StartList", "Command_Finish"})) << "at start-up";
  c.PickGroup("Team.txt");
  c.PickHistory(kTeamHistory);
  EXPECT_EQ(Sorted(c.LitButtons()), Sorted({"Command_TestZozezov", "Command_Finish"})) << "the results";
  c.Press(c.form.SortData);
  c.Type(c.form.Text_Athlete, "5");
  c.Press(c.form.Command_Enter);
  EXPECT_EQ(Sorted(c.LitButtons()), Sorted({"Command_TestZozezov", "SortData", "Command_Finish"})) << "a profile";
  c.Press(c.form.Command_TestZozezov);
  EXPECT_EQ(Sorted(c.LitButtons()), Sorted({"Command_TestZozezov", "Command_Finish"})) << "the results again";
  c.Press(c.form.Command_Instructions);
  EXPECT_EQ(Sorted(c.LitButtons()), Sorted({"Command_TestZozezov", "Command_Instructions", "Command_Finish"}))
      << "the instructions over the results";
  c.Press(c.form.Command_StartList);
  EXPECT_EQ(Sorted(c.LitButtons()), Sorted({"Command_StartList", "Command_Finish"})) << "the start list";
}

TEST(ViewButtons, ColoursAreTheTwoAgreedOnes) {
  EXPECT_EQ(ActiveButtonColour, Colour::Rgb(0xFF, 0x80, 0x80));  // 0x8080FF as blue-green-red
  EXPECT_TRUE(Colour::ButtonFace().buttonFace);
}

TEST(TestZozezov, ShowsTheLoadedRowsOnTheLastChosenPage) {
  TeamCoach c(NumberedRows(3));
  c.Press(c.form.Command_Instructions);
  c.Press(c.form.Command_TestZozezov);
  EXPECT_FALSE(c.Lit(c.form.Command_Instructions));
  EXPECT_EQ(Seqs(c), Numbers(1, 3));

  c.Press(c.form.Command_Split);
  c.Press(c.form.Command_StartList);
  c.Press(c.form.Command_TestZozezov);
  EXPECT_TRUE(c.Lit(c.form.Command_Split));
  EXPECT_EQ(TextAt(c.form.Picture1, c.metrics, 0, 112), "SPLIT8");
}

TEST(TestZozezov, TheLastPageStaysWhenClickedAgain) {
  TeamCoach c(NumberedRows(100));
  c.ScrollTo(69);
  c.Press(c.form.Command_TestZozezov);
  EXPECT_EQ(Seqs(c), Numbers(70, 100));
}

TEST(TestZozezov, FromARankingOrProfileTheCompleteResultsOpenAtTheirLastPage) {
  for (Control Form1::*button : {&Form1::Command_SortRank, &Form1::SortData}) {
    TeamCoach c(NumberedRows(40));
    c.ScrollTo(0);
    c.Press(c.form.*button);
    c.Type(c.form.Text_Athlete, "4");
    c.Press(c.form.Command_Enter);
    ASSERT_LT(Seqs(c).size(), 5u) << "a ranking or profile on screen";
    c.Press(c.form.Command_TestZozezov);
    EXPECT_EQ(c.form.VScroll1.Value(), 9);
    EXPECT_EQ(Seqs(c), Numbers(10, 40));
  }
}

TEST(FinishAndSplit, ChangeOnlyThePageOfAResultTable) {
  TeamCoach c(NumberedRows(3), {{"1", "Ann"}});
  c.Press(c.form.Command_StartList);
  const auto lit = c.LitButtons();
  const auto canvas = c.CanvasLines();
  c.Press(c.form.Command_Split);  // over the start list: nothing at all
  EXPECT_EQ(c.LitButtons(), lit);
  EXPECT_EQ(c.CanvasLines(), canvas);

  c.Press(c.form.Command_TestZozezov);
  EXPECT_TRUE(c.Lit(c.form.Command_Finish));
  c.Press(c.form.Command_Split);
  EXPECT_TRUE(c.Lit(c.form.Command_Split));
  EXPECT_FALSE(c.Lit(c.form.Command_Finish));
  EXPECT_EQ(TextAt(c.form.Picture1, c.metrics, 0, 37), "SPLIT3");

  // A ranking is drawn on the page chosen.
  c.Press(c.form.Command_SortRank);
  c.Type(c.form.Text_Athlete, "2");
  c.Press(c.form.Command_Enter);
  EXPECT_EQ(TextAt(c.form.Picture1, c.metrics, 0, 37), "SPLIT3");
  EXPECT_EQ(Seqs(c), std::vector<std::string>{"2"});

  c.Press(c.form.Command_Finish);
  EXPECT_TRUE(c.Lit(c.form.Command_Finish));
  EXPECT_FALSE(c.Lit(c.form.Command_Split));
  EXPECT_EQ(TextAt(c.form.Picture1, c.metrics, 0, 37), "TEST ID");
  EXPECT_EQ(Seqs(c), std::vector<std::string>{"2"});
}

}  // namespace
}  // namespace rc::test
