#include <gtest/gtest.h>

#include "support/AthleteBoxes.h"
#include "support/Canvas.h"
#include "support/ResultRows.h"
#include "support/TestForm.h"

namespace rc::test {
namespace {

TEST(Instructions, ThirtyLinesAtTenPointsThenBackToEight) {
  TestForm t;
  Form1& form = t.Load();
  form.Command_Instructions_Click();
  EXPECT_EQ(form.InstructionsShown, 1);
  EXPECT_EQ(form.Command_Instructions.BackColour(), ActiveButtonColour);
  EXPECT_EQ(form.Picture1.FontSize(), 8.0);

  auto placed = PlacedTexts(form.Picture1, t.metrics);
  ASSERT_EQ(placed.size(), 30u);
  for (int k = 0; k < 30; ++k) {
    const PlacedText& p = placed[static_cast<size_t>(k)];
    EXPECT_EQ(p.points, 10.0);
    EXPECT_EQ(p.line, k);  // on the 10-point line grid
    EXPECT_EQ(p.column, 1);
    EXPECT_EQ(p.text, form.ScreenLines[static_cast<size_t>(k)]);
  }
  EXPECT_EQ(form.ScreenLines[0], "RI Vevadid Edarod instructions, 3-11-2010");
  for (int k : {1, 4, 6, 9, 12, 14, 17, 20, 24, 26, 28}) EXPECT_EQ(form.ScreenLines[static_cast<size_t>(k)], "   ");
  EXPECT_EQ(form.ScreenLines[10],
            "4- Click GET MEMORY to up load the DE Zirod's memory into the RI-Vevadid Edarod, This will create a ");
  EXPECT_EQ(form.ScreenLines[16],
            "   up any mistakes made when the test was administered.  Click PRINT for paper copy.");
  EXPECT_EQ(form.ScreenLines[22].back(), ' ');
  EXPECT_EQ(form.ScreenLines[29],
            "11- Zozezov History files can also be exported to Spread Sheet programs for further processing.");
}

TEST(Instructions, SecondPressPutsTheScreenBack) {
  for (int startList : {1, 0}) {
    SCOPED_TRACE(startList ? "start list" : "result table");
    TestForm t;
    Form1& form = t.Load();
    FillResultRows(form, 40);
    form.AthleteTable[3] = {"3", "Ann", "", "", "", "", ""};
    if (startList) {
      form.Command_StartList_Click();
    } else {
      form.Command_TestZozezov_Click();
      form.VScroll1.SetValue(5);
    }
    auto before = CanvasLines(form.Picture1, t.metrics);

    form.Command_Instructions_Click();
    TypeIntoAthleteBoxes(form);
    form.Command_Instructions_Click();  // empties the boxes on the way out too
    EXPECT_EQ(AthleteBoxTexts(form), kEmptyBoxes);
    EXPECT_EQ(form.InstructionsShown, 0);
    EXPECT_EQ(form.Command_Instructions.BackColour(), Colour::ButtonFace());
    EXPECT_EQ(form.ScoreMode + form.RankMode + form.ProfileMode + form.ViewMode, 0);
    EXPECT_EQ(CanvasLines(form.Picture1, t.metrics), before);
    for (const PlacedText& p : PlacedTexts(form.Picture1, t.metrics)) EXPECT_EQ(p.points, 8.0) << p.text;
  }
}

TEST(Instructions, FirstPressEndsEveryMode) {
  TestForm t;
  Form1& form = LoadWithResults(t, 3);
  form.Command_SortRank_Click();
  form.RankCount = 1;
  form.ViewMode = 1;
  form.ScoreMode = form.ProfileMode = 1;
  for (Control* button : {&form.SortData, &form.Command_Score}) button->SetBackColour(ActiveButtonColour);
  TypeIntoAthleteBoxes(form);

  form.Command_Instructions_Click();
  EXPECT_EQ(AthleteBoxTexts(form), kEmptyBoxes);
  EXPECT_EQ(form.ScoreMode + form.RankMode + form.ProfileMode + form.ViewMode, 0);
  for (Control* button : {&form.SortData, &form.Command_Score, &form.Command_SortRank}) {
    EXPECT_EQ(button->BackColour(), Colour::ButtonFace()) << button->Name();
  }
  EXPECT_EQ(form.Label_Athlete.Text(), "Athlete #");
  EXPECT_EQ(form.Label_Misc.Text(), "Misc");
}

TEST(Instructions, ScrollingDrawsTheScreenOverThemAndTheNextPressClearsTheFlag) {
  TestForm t;
  Form1& form = LoadWithResults(t, 40);
  form.Command_Instructions_Click();

  form.VScroll1.SetValue(9);
  EXPECT_EQ(form.InstructionsShown, 1);
  EXPECT_EQ(SeqColumn(form.Picture1, t.metrics), Numbers(10, 40));

  form.Command_Instructions_Click();
  EXPECT_EQ(form.InstructionsShown, 0);
  EXPECT_EQ(form.Command_Instructions.BackColour(), Colour::ButtonFace());
  EXPECT_EQ(SeqColumn(form.Picture1, t.metrics), Numbers(10, 40));

  form.Command_Instructions_Click();
  form.VScroll1_GotFocus();
  EXPECT_EQ(form.InstructionsShown, 1);
  EXPECT_EQ(TextAt(form.Picture1, t.metrics, 0, 1), "SEQ");
}

}  // namespace
}  // namespace rc::test
