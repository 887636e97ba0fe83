// The operating instructions, toggled over the start list or the results.
#include <gtest/gtest.h>

#include "support/Canvas.h"
#include "shell/TeamFixture.h"

namespace rc::test {
namespace {

TEST(Instructions, ThirtyLinesAtTenPointsThenBackToEight) {
  Coach c;
  c.Press(c.form.Command_Instructions);
  EXPECT_TRUE(c.Lit(c.form.Command_Instructions));
  EXPECT_EQ(c.form.Picture1.FontSize(), 8.0);

  const auto placed = PlacedTexts(c.form.Picture1, c.metrics);
  ASSERT_EQ(placed.size(), 30u);
  for (size_t k = 0; k < 30; ++k) {
    EXPECT_EQ(placed[k].points, 10.0);
    EXPECT_EQ(placed[k].line, static_cast<int>(k));  // on the 10-point line grid
    EXPECT_EQ(placed[k].column, 1);
  }
  EXPECT_EQ(placed[0].text, "RI Vevadid Edarod instructions, 3-11-2010");
  for (size_t k : {1, 4, 6, 9, 12, 14, 17, 20, 24, 26, 28}) EXPECT_EQ(placed[k].text, "   ") << k;
  EXPECT_EQ(placed[10].text,
            "4- Click GET MEMORY to up load the DE Zirod's memory into the RI-Vevadid Edarod, This will create a ");
  EXPECT_EQ(placed[16].text, "   up any mistakes made when the test was administered.  Click PRINT for paper copy.");
  EXPECT_EQ(placed[22].text.back(), ' ');
  EXPECT_EQ(placed[29].text,
            "11- Zozezov History files can also be exported to Spread Sheet programs for further processing.");
}

TEST(Instructions, ASecondPressPutsTheScreenBack) {
  for (bool startList : {true, false}) {
    SCOPED_TRACE(startList ? "start list" : "result table");
    TeamCoach c(NumberedRows(40), {{"3", "Ann"}});
    if (startList) {
      c.Press(c.form.Command_StartList);
    } else {
      c.ScrollTo(5);
    }
    const auto before = c.CanvasLines();
    const auto lit = c.LitButtons();

    c.Press(c.form.Command_Instructions);
    TypeIntoAthleteBoxes(c);
    c.Press(c.form.Command_Instructions);  // empties the boxes on the way out too
    EXPECT_EQ(c.AthleteBoxes(), kEmptyBoxes);
    EXPECT_FALSE(c.Lit(c.form.Command_Instructions));
    EXPECT_EQ(c.LitButtons(), lit);
    EXPECT_EQ(c.CanvasLines(), before);
    for (const PlacedText& p : PlacedTexts(c.form.Picture1, c.metrics)) EXPECT_EQ(p.points, 8.0) << p.text;
  }
}

// Over a ranking (or a profile, or a season) the instructions cover the
// results they were made from; the second press shows those.
TEST(Instructions, ASecondPressOverARankingShowsTheCompleteResults) {
  TeamCoach c(NumberedRows(40));
  c.Press(c.form.Command_SortRank);
  c.Type(c.form.Text_Athlete, "4");
  c.Press(c.form.Command_Enter);
  c.Press(c.form.Command_Instructions);
  EXPECT_EQ(c.EntryCaptions(), kAthleteCaptions);
  c.Press(c.form.Command_Instructions);
  EXPECT_EQ(Seqs(c), Numbers(1, 31)) << "all the results, at the ranking's scroll position";
  EXPECT_EQ(c.LitButtons(), (std::vector<std::string>{"Command_TestZozezov", "Command_Finish"}));
}

// Scrolling moves the table beneath the instructions, which stay on screen
// with their button lit; a click on the scroll bar, or the next press, shows
// the table where it was scrolled to.
TEST(Instructions, ScrollingUnderTheInstructionsMovesTheTableBeneathThem) {
  for (bool byScrollBar : {true, false}) {
    SCOPED_TRACE(byScrollBar ? "scroll bar clicked" : "Instructions pressed");
    TeamCoach c(NumberedRows(40));
    c.ScrollTo(0);
    c.Press(c.form.Command_Instructions);
    const auto instructions = c.CanvasLines();
    c.ScrollTo(9);
    EXPECT_TRUE(c.Lit(c.form.Command_Instructions));
    EXPECT_EQ(c.CanvasLines(), instructions);

    if (byScrollBar) {
      c.ClickScrollBar();
    } else {
      c.Press(c.form.Command_Instructions);
    }
    EXPECT_EQ(c.LitButtons(), (std::vector<std::string>{"Command_TestZozezov", "Command_Finish"}));
    EXPECT_EQ(Seqs(c), Numbers(10, 40));
  }
}

}  // namespace
}  // namespace rc::test
