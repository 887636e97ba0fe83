#include <gtest/gtest.h>

#include "support/AthleteBoxes.h"
#include "support/Canvas.h"
#include "support/ResultRows.h"
#include "support/TestForm.h"

namespace rc::test {
namespace {

std::vector<std::string> Captions(Form1& form) {
  return {form.Label_Athlete.Text(), form.Label_Name.Text(),   form.Label_Age.Text(),
          form.Label_Height.Text(),  form.Label_Weight.Text(), form.Label_Misc.Text()};
}
const std::vector<std::string> kNormalCaptions = {"Athlete #", "Name", "Age", "Height", "Weight", "Misc"};

// A results table on screen with score entry and the profile button lit, the
// instructions flag up: what the mode buttons must clear.
Form1& ResultsWithEveryMarkLit(TestForm& t) {
  Form1& form = LoadWithResults(t, 40);
  form.ScoreMode = 1;
  form.Command_Score.SetBackColour(ActiveButtonColour);
  form.SortData.SetBackColour(ActiveButtonColour);
  form.InstructionsShown = 1;
  form.Command_Instructions.SetBackColour(ActiveButtonColour);
  TypeIntoAthleteBoxes(form);
  return form;
}

void ExpectUnpainted(std::initializer_list<Control*> buttons) {
  for (Control* button : buttons) EXPECT_EQ(button->BackColour(), Colour::ButtonFace()) << button->Name();
}

TEST(SortByRank, OverTheStartListOnlyClearsMarks) {
  TestForm t;
  Form1& form = ResultsWithEveryMarkLit(t);
  form.StartListShown = 1;
  form.Command_SortRank_Click();
  EXPECT_EQ(AthleteBoxTexts(form), kTypedBoxes);
  EXPECT_EQ(form.RankMode, 0);
  EXPECT_EQ(form.ScoreMode, 0);
  EXPECT_EQ(form.InstructionsShown, 0);
  ExpectUnpainted({&form.SortData, &form.Command_Score, &form.Command_Instructions, &form.Command_SortRank});
  EXPECT_EQ(Captions(form), kNormalCaptions);
}

TEST(SortByRank, SwitchesOnWithoutRedrawingAndOffWithTheCompleteResults) {
  TestForm t;
  Form1& form = ResultsWithEveryMarkLit(t);
  form.BindResults("Team_01-15-2024_10-05.txt", "");
  auto drawn = CanvasLines(form.Picture1, t.metrics);

  form.Command_SortRank_Click();  // also ends score entry
  EXPECT_EQ(AthleteBoxTexts(form), kEmptyBoxes);
  EXPECT_EQ(form.RankMode, 1);
  EXPECT_EQ(form.ScoreMode, 0);
  EXPECT_EQ(form.Command_SortRank.BackColour(), ActiveButtonColour);
  ExpectUnpainted({&form.SortData, &form.Command_Score, &form.Command_Instructions});
  EXPECT_EQ(Captions(form), (std::vector<std::string>{"Test ID #", "", "", "", "", ""}));
  EXPECT_EQ(CanvasLines(form.Picture1, t.metrics), drawn);

  form.RankCount = 2;  // Enter ranked a test
  form.ViewMode = 1;
  form.DrawResultTable();
  TypeIntoAthleteBoxes(form);
  form.Command_SortRank_Click();
  EXPECT_EQ(AthleteBoxTexts(form), kEmptyBoxes);
  EXPECT_EQ(form.RankMode, 0);
  EXPECT_EQ(form.Command_SortRank.BackColour(), Colour::ButtonFace());
  EXPECT_EQ(Captions(form), kNormalCaptions);
  EXPECT_EQ(form.Combo2.Text(), "Team_01-15-2024_10-05.txt");
  EXPECT_EQ(form.ViewMode, 0);
  EXPECT_EQ(form.Command_TestZozezov.BackColour(), ActiveButtonColour);
  // The short ranked table had position 0, and so have the results.
  EXPECT_EQ(SeqColumn(form.Picture1, t.metrics), Numbers(1, 31));
}

TEST(AthleteProfile, EveryClickSwitchesProfileEntryOn) {
  TestForm t;
  Form1& form = ResultsWithEveryMarkLit(t);
  form.Command_SortRank_Click();
  for (int click = 1; click <= 2; ++click) {
    TypeIntoAthleteBoxes(form);
    form.SortData_Click();
    EXPECT_EQ(AthleteBoxTexts(form), kEmptyBoxes) << click;
    EXPECT_EQ(form.ProfileMode, 1) << click;
    EXPECT_EQ(form.ScoreMode, 1) << click;
    EXPECT_EQ(form.RankMode, 0) << click;
    EXPECT_EQ(form.SortData.BackColour(), ActiveButtonColour) << click;
    ExpectUnpainted({&form.Command_Score, &form.Command_SortRank, &form.Command_Instructions});
    EXPECT_EQ(Captions(form), (std::vector<std::string>{"Athlete #", "", "", "", "", ""})) << click;
  }
  // Score mode keeps the table on its last page.
  form.VScroll1.SetValue(3);
  EXPECT_EQ(form.VScroll1.Value(), 9);
  EXPECT_EQ(SeqColumn(form.Picture1, t.metrics), Numbers(10, 40));
}

TEST(AthleteProfile, OverTheStartListOnlyClearsMarks) {
  TestForm t;
  Form1& form = ResultsWithEveryMarkLit(t);
  form.RankMode = 1;
  form.Command_SortRank.SetBackColour(ActiveButtonColour);
  form.StartListShown = 1;
  form.SortData_Click();
  EXPECT_EQ(AthleteBoxTexts(form), kTypedBoxes);
  EXPECT_EQ(form.ProfileMode + form.ScoreMode + form.RankMode, 0);
  EXPECT_EQ(form.InstructionsShown, 0);
  ExpectUnpainted({&form.Command_Score, &form.Command_SortRank, &form.Command_Instructions});
  EXPECT_EQ(Captions(form), kNormalCaptions);
}

}  // namespace
}  // namespace rc::test
