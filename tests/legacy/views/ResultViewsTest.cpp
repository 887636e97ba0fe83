#include <gtest/gtest.h>

#include "support/AthleteBoxes.h"
#include "support/Canvas.h"
#include "support/ResultRows.h"
#include "support/TestForm.h"

namespace rc::test {
namespace {

std::vector<std::string> Seqs(TestForm& t) { return SeqColumn(t->Picture1, t.metrics); }

struct Lit {
  bool startList, testZozezov, profile;
};

Lit LitButtons(Form1& form) {
  return {form.Command_StartList.BackColour() == ActiveButtonColour,
          form.Command_TestZozezov.BackColour() == ActiveButtonColour, form.SortData.BackColour() == ActiveButtonColour};
}

TEST(ViewButtons, LitButtonOfEachState) {
  TestForm t;
  Form1& form = t.Load();
  FillResultRows(form, 5);
  auto expectLit = [&](Lit expected, const char* state) {
    Lit lit = LitButtons(form);
    EXPECT_EQ(lit.startList, expected.startList) << state;
    EXPECT_EQ(lit.testZozezov, expected.testZozezov) << state;
    EXPECT_EQ(lit.profile, expected.profile) << state;
  };
  expectLit({true, false, false}, "start list at start-up");

  form.Command_TestZozezov_Click();
  expectLit({false, true, false}, "complete results");

  form.SortData_Click();  // a profile is about to be entered
  form.ViewMode = 1;      // and then shown
  form.UpdateViewButtons();
  expectLit({false, true, true}, "profile");

  form.ViewMode = 0;
  form.UpdateViewButtons();
  expectLit({false, true, false}, "results again");

  form.Command_StartList_Click();
  expectLit({true, false, false}, "start list");
}

TEST(ViewButtons, ColoursAreTheTwoAgreedOnes) {
  EXPECT_EQ(ActiveButtonColour, Colour::Rgb(0xFF, 0x80, 0x80));  // 0x8080FF as blue-green-red
  EXPECT_TRUE(Colour::ButtonFace().buttonFace);
}

TEST(TestZozezov, ShowsTheLoadedRowsOnTheLastChosenPage) {
  TestForm t;
  Form1& form = t.Load();
  FillResultRows(form, 3);
  form.InstructionsShown = 1;
  form.Command_Instructions.SetBackColour(ActiveButtonColour);
  form.Command_TestZozezov_Click();
  EXPECT_EQ(form.StartListShown, 0);
  EXPECT_EQ(form.InstructionsShown, 0);
  EXPECT_EQ(form.Command_Instructions.BackColour(), Colour::ButtonFace());
  EXPECT_EQ(Seqs(t), Numbers(1, 3));

  form.Command_Split_Click();
  form.Command_StartList_Click();
  form.Command_TestZozezov_Click();
  EXPECT_EQ(form.SplitPage, 2);
  EXPECT_EQ(TextAt(form.Picture1, t.metrics, 0, 112), "SPLIT8");
}

TEST(TestZozezov, EndsEveryEntryMode) {
  enum Mode { kScore, kRank, kProfile };
  for (Mode mode : {kScore, kRank, kProfile}) {
    SCOPED_TRACE(mode);
    TestForm t;
    Form1& form = t.Load();
    FillResultRows(form, 3);
    form.BindResults("Team_01-15-2024_10-05.txt", "");
    form.Combo2.SetText("something else");
    form.Command_TestZozezov_Click();
    form.RankKeys(0, 1) = 42;  // stale working copy
    if (mode == kScore) {
      form.ScoreMode = 1;  // as Score Entry leaves it
      form.Command_Score.SetBackColour(ActiveButtonColour);
      form.Label_Name.SetText("Score");
    } else if (mode == kRank) {
      form.Command_SortRank_Click();
    } else {
      form.SortData_Click();
    }
    TypeIntoAthleteBoxes(form);

    form.Command_TestZozezov_Click();
    EXPECT_EQ(AthleteBoxTexts(form), kEmptyBoxes);
    EXPECT_EQ(form.ScoreMode + form.RankMode + form.ProfileMode, 0);
    for (Control* button : {&form.SortData, &form.Command_Score, &form.Command_SortRank}) {
      EXPECT_EQ(button->BackColour(), Colour::ButtonFace()) << button->Name();
    }
    std::vector<std::string> captions = {form.Label_Athlete.Text(), form.Label_Name.Text(),   form.Label_Age.Text(),
                                         form.Label_Height.Text(),  form.Label_Weight.Text(), form.Label_Misc.Text()};
    EXPECT_EQ(captions, (std::vector<std::string>{"Athlete #", "Name", "Age", "Height", "Weight", "Misc"}));
    EXPECT_EQ(form.ViewMode, 0);
    // Only leaving rank entry refreshes the working copy and the history list's text.
    EXPECT_EQ(form.RankKeys(0, 1), mode == kRank ? 1 : 42);
    EXPECT_EQ(form.Combo2.Text(), mode == kRank ? "Team_01-15-2024_10-05.txt" : "something else");
    EXPECT_EQ(Seqs(t), Numbers(1, 3));
  }
}

TEST(TestZozezov, LastPageStaysWhenClickedAgain) {
  TestForm t;
  Form1& form = LoadWithResults(t, 100);
  form.VScroll1.SetValue(69);
  form.Command_TestZozezov_Click();
  EXPECT_EQ(Seqs(t), Numbers(70, 100));
}

TEST(TestZozezov, FromARankedTableTheCompleteResultsOpenAtTheirLastPage) {
  TestForm t;
  Form1& form = LoadWithResults(t, 40);
  form.RankCount = 60;  // a longer working copy, at its first page
  form.ViewMode = 1;
  form.DrawResultTable();
  ASSERT_EQ(form.VScroll1.Max(), 29);

  form.Command_TestZozezov_Click();
  EXPECT_EQ(form.VScroll1.Value(), 9);  // that table's maximum, limited to the results'
  EXPECT_EQ(form.RankCount, 60);
  EXPECT_EQ(Seqs(t), Numbers(10, 40));
}

TEST(FinishAndSplit, ChangeOnlyThePageOfAResultTable) {
  TestForm t;
  Form1& form = t.Load();
  FillResultRows(form, 3);
  int repaints = 0;
  form.Command_Finish.onChanged = form.Command_Split.onChanged = [&](Control&) { ++repaints; };
  auto before = form.Picture1.Items().size();
  form.Command_Split_Click();  // over the start list: nothing at all
  EXPECT_EQ(repaints, 0);
  EXPECT_EQ(form.SplitPage, 1);
  EXPECT_EQ(form.Picture1.Items().size(), before);

  form.Command_TestZozezov_Click();
  form.Command_Split_Click();
  EXPECT_EQ(form.SplitPage, 2);
  EXPECT_EQ(form.Command_Split.BackColour(), ActiveButtonColour);
  EXPECT_EQ(form.Command_Finish.BackColour(), Colour::ButtonFace());
  EXPECT_EQ(TextAt(form.Picture1, t.metrics, 0, 37), "SPLIT3");

  // A ranked table keeps the page.
  form.CopyZozezovToRankTables();
  form.RankCount = 2;
  form.ViewMode = 1;
  form.DrawResultTable();
  EXPECT_EQ(TextAt(form.Picture1, t.metrics, 0, 37), "SPLIT3");
  EXPECT_EQ(Seqs(t), Numbers(1, 2));

  form.Command_Finish_Click();
  EXPECT_EQ(form.SplitPage, 1);
  EXPECT_EQ(form.Command_Finish.BackColour(), ActiveButtonColour);
  EXPECT_EQ(form.Command_Split.BackColour(), Colour::ButtonFace());
  EXPECT_EQ(TextAt(form.Picture1, t.metrics, 0, 37), "TEST ID");
}

TEST(ShowAllZozezov, CopiesEveryResultRowButNotColumnNineOrTheCount) {
  TestForm t;
  Form1& form = t.Load();
  FillResultRows(form, 3);
  form.ResultKeys(2, 199) = 5;  // leftovers above the count are copied too
  form.ResultTimes(8, 199) = 88;
  form.ResultTimes(9, 1) = 99;
  form.RankTimes(9, 1) = 7;
  form.RankCount = 2;
  form.ViewMode = 1;
  form.StartListShown = 0;
  form.ShowAllZozezov();
  EXPECT_EQ(form.RankKeys(0, 3), 3);
  EXPECT_EQ(form.RankTimes(0, 3), 3001);
  EXPECT_EQ(form.RankKeys(2, 199), 5);
  EXPECT_EQ(form.RankTimes(8, 199), 88);
  EXPECT_EQ(form.RankTimes(9, 1), 7);
  EXPECT_EQ(form.RankCount, 2);
  EXPECT_EQ(form.ViewMode, 0);
  EXPECT_EQ(Seqs(t), Numbers(1, 3));
}

}  // namespace
}  // namespace rc::test
