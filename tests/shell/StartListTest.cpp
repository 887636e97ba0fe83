// The start-list screen: the group's lines on the canvas, 37 to a page,
// redrawn from the start list and today's date every time.
#include <gtest/gtest.h>

#include "shell/TeamFixture.h"

namespace rc::test {
namespace {

TEST(StartList, PickingAGroupShowsItsLinesInNumberOrder) {
  Coach c(Coach::Start::Later);
  std::vector<std::string> testNames(10);
  testNames[0] = "Sprint";
  testNames[9] = "Jump";
  c.PutGroup("Team A.txt", {{"12.5", "Cy"}, {"7", "Ann", "12", "150", "40", "left"}, {"0", "Bob"}}, testNames);
  c.StartProgram();
  c.PickGroup("Team A.txt");
  // The lines themselves are StartListLines' (tests/views): here, that they
  // come from the file picked and today's date.
  const auto lines = c.CanvasLines();
  ASSERT_EQ(lines.size(), 17u);
  EXPECT_EQ(lines[0], "Group  = Team A.txt");
  EXPECT_EQ(lines[1], "Date  =  01-15-2024");
  EXPECT_EQ(lines[3], "EventName 0  =  Sprint");
  EXPECT_EQ(lines[12], "EventName 9  =  Jump");
  EXPECT_EQ(lines[14].rfind("Athlete #  =   0   Name  =  Bob ", 0), 0u) << lines[14];
  EXPECT_EQ(lines[15], "Athlete #  =   7   Name  =  Ann    Age  =  12    Height  =  150    Weight  =  40    Misc  =  left");
  EXPECT_EQ(lines[16].rfind("Athlete #  =   12.5   Name  =  Cy ", 0), 0u) << lines[16];
  EXPECT_EQ(c.LitButtons(), (std::vector<std::string>{"Command_StartList", "Command_Finish"}));
}

TEST(StartList, ThirtySevenLinesToAPage) {
  struct Case {
    int athletes, lines, maximum;
  } cases[] = {{22, 36, 0}, {23, 37, 0}, {24, 38, 1}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.athletes << " athletes");
    Coach c(Coach::Start::Later);
    c.PutGroup("Team.txt", NumberedAthletes(k.athletes));
    c.StartProgram();
    c.PickGroup("Team.txt");
    c.ScrollTo(0);
    EXPECT_EQ(c.form.VScroll1.Max(), k.maximum);
    auto drawn = c.CanvasLines();
    ASSERT_EQ(drawn.size(), static_cast<size_t>(std::min(k.lines, 37)));
    EXPECT_EQ(drawn.front(), "Group  = Team.txt");

    c.ScrollTo(1);
    drawn = c.CanvasLines();
    EXPECT_EQ(drawn.front(), k.maximum == 0 ? "Group  = Team.txt" : "Date  =  01-15-2024");
    EXPECT_EQ(drawn.back().rfind("Athlete #  =   " + std::to_string(k.athletes) + "   Name", 0), 0u) << drawn.back();
  }
}

TEST(StartList, EveryRedrawShowsTodaysDate) {
  Coach c;
  c.clock.now = {2024, 1, 15, 23, 59, 59};
  c.Press(c.form.Command_StartList);
  EXPECT_EQ(c.CanvasLines().at(1), "Date  =  01-15-2024");
  c.clock.now = {2024, 1, 16, 0, 0, 1};
  c.ClickScrollBar();
  EXPECT_EQ(c.CanvasLines().at(1), "Date  =  01-16-2024");
}

TEST(StartList, FromARankingOrProfileTheStartListOpensAtItsLastPage) {
  for (Control Form1::*button : {&Form1::Command_SortRank, &Form1::SortData}) {
    TeamCoach c(NumberedRows(100), NumberedAthletes(36));  // 50 start-list lines
    c.Press(c.form.*button);
    c.Type(c.form.Text_Athlete, "5");  // test 5, or athlete 5
    c.Press(c.form.Command_Enter);
    ASSERT_EQ(c.form.VScroll1.Max(), 0) << "a short table on screen";

    c.Press(c.form.Command_StartList);
    EXPECT_EQ(c.LitButtons(), (std::vector<std::string>{"Command_StartList", "Command_Finish"}));
    EXPECT_EQ(c.form.VScroll1.Value(), 13);
    const auto drawn = c.CanvasLines();
    ASSERT_EQ(drawn.size(), 37u);
    EXPECT_EQ(drawn.back().rfind("Athlete #  =   36   Name  =  Name 36 ", 0), 0u) << drawn.back();
  }
}

}  // namespace
}  // namespace rc::test
