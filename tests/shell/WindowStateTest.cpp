// What the window shows is one value: the captions, the lit buttons and what
// Enter does always agree, and a question acts on exactly what it named.
#include <gtest/gtest.h>

#include "base/MemoryImage.h"
#include "support/Coach.h"

namespace rc::test {
namespace {

const char* const kHistory = "Team_01-15-2024_10_05_AM_.txt";
const std::vector<std::string> kAthleteCaptions = {"Athlete #", "Name", "Age", "Height", "Weight", "Misc"};
const std::vector<std::string> kScoreCaptions = {"Athlete #", "Score", "Test ID #", "", "", ""};

// Group Team (athletes 3 and 7) with one history of three rows, and group Other.
struct TeamWithHistory : Coach {
  TeamWithHistory() : Coach(Start::Later) {
    PutGroup("Team.txt", {{"3", "Lee Ray", "14"}, {"7", "Kim Doe", "15"}}, {"Dash", "Shuttle"});
    PutGroup("Other.txt", {{"1", "Ann Lu", "13"}});
    PutHistory(kHistory, {{1, 3, 0, 1, 0, 1, {"12.500"}}, {2, 7, 0, 1, 0, 1, {"11.900"}}, {3, 3, 0, 1, 1, 8, {"40"}}});
    StartProgram();
    clock.now = {2024, 1, 15, 10, 30, 0};
    PickGroup("Team.txt");
    PickHistory(kHistory);
  }
};

// Fault: a mode left lit over another group's start list made Enter rewrite
// athlete 3 with what was typed as a score (or, from Sort By Rank or Athlete
// Profile, remove athlete 3).
TEST(WindowState, PickingAGroupEndsEveryModeSoEnterStoresWhatTheCaptionsSay) {
  for (Control Form1::*button : {&Form1::Command_Score, &Form1::Command_SortRank, &Form1::SortData,
                                  &Form1::Command_Season}) {
    TeamWithHistory c;
    const std::string groupBefore = c.Read(c.UserData("Team.txt"));
    c.Press(c.form.*button);
    ASSERT_TRUE(c.Lit(c.form.*button)) << (c.form.*button).Name();
    c.PickGroup("Other.txt");
    c.PickGroup("Team.txt");
    EXPECT_EQ(c.EntryCaptions(), kAthleteCaptions) << (c.form.*button).Name();
    EXPECT_EQ(c.LitButtons(), (std::vector<std::string>{"Command_StartList", "Command_Finish"}));
    // What a score would be typed as: athlete 3, score 17, test 1.
    c.Type(c.form.Text_Athlete, "3");
    c.Type(c.form.Text_Name, "17");
    c.Type(c.form.Text_Age, "1");
    c.Press(c.form.Command_Enter);
    // Enter stored athlete 3 as the normal captions say; the history is untouched.
    EXPECT_NE(c.Read(c.UserData("Team.txt")), groupBefore);
    EXPECT_TRUE(c.CanvasLineWith("17")) << "athlete 3 now named 17, as typed under Name";
    EXPECT_EQ(c.StoredRows(kHistory).size(), 3u);
  }
}

}  // namespace
}  // namespace rc::test
