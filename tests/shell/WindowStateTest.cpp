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

// An upload of two athletes, as the timer sends it.
std::string TwoAthletes() {
  return MemoryImageBuilder().ByteAmount({1, 3, 0, 0}, 21).ByteAmount({2, 7, 0, 0}, 25).Finish();
}

// Fault: an upload landing while "Delete Line SEQ 2, ..." was open made OK
// delete row 2 of the new upload instead of the line named.
TEST(WindowState, AnUploadLandingUnderTheDeleteQuestionWaitsAndTheNamedLineGoes) {
  TeamWithHistory c;
  c.timer.plugged = true;
  c.Tick();
  c.timer.Send(TwoAthletes());  // nobody asked: it would replace the table on screen
  c.ClickCanvasLine(5);          // row 2: athlete 7, 11.900
  c.WhileNextBoxIsOpen([&] { c.TickUntilSent(); });
  c.Answer({true});
  c.PressDelete(c.form.Picture1);
  ASSERT_EQ(c.Questions().size(), 1u);
  EXPECT_NE(c.Questions()[0].find("SEQ 2, ATH # 7 Kim Doe"), std::string::npos) << c.Questions()[0];
  // The line named went from the history named; rows 1 and 3 stay.
  const auto rows = c.StoredRows(kHistory);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].keys[1], 3);
  EXPECT_EQ(rows[1].values[0], 40);
  // The upload came on screen once the question was answered: its table is shown, bound to nothing.
  EXPECT_TRUE(c.CanvasLineWith("21"));
  EXPECT_EQ(c.form.Combo2.Text(), "");
}

// Fault: the same with Delete in the history list: the new upload's history
// was deleted and the one named kept.
TEST(WindowState, AnUploadLandingUnderTheDeleteFileQuestionLeavesTheNamedHistoryToGo) {
  TeamWithHistory c;
  c.timer.plugged = true;
  c.timer.memory = TwoAthletes();
  c.Press(c.form.GetMemory);  // empties the table: pick the history again while it comes
  c.PickHistory(kHistory);
  c.WhileNextBoxIsOpen([&] { c.TickUntilSent(); });
  c.Answer({true});
  c.PressDelete(c.form.Combo2);
  EXPECT_EQ(c.Questions(), std::vector<std::string>{std::string("Delete File  ") + kHistory});
  EXPECT_FALSE(c.Exists(c.TimerData(kHistory)));
  // The upload is stored under its own name and shown after the question.
  const std::string stored = "Team_01-15-2024_10_30_AM_.txt";
  EXPECT_TRUE(c.Exists(c.TimerData(stored)));
  EXPECT_EQ(c.form.Combo2.Text(), stored);
  EXPECT_EQ(c.LastMessage(), stored + " Is Updated");
}

// Fault: Score Entry while a season was shown wrote into the history picked
// before it, with the season still on screen.
TEST(WindowState, ScoreEntryOverASeasonFirstShowsTheHistoryTheScoreGoesInto) {
  TeamWithHistory c;
  c.Press(c.form.Command_Season);
  c.Type(c.form.Text_Athlete, "3");
  c.Type(c.form.Text_Name, "0");
  c.Press(c.form.Command_Enter);
  ASSERT_TRUE(c.CanvasLineWith("12.500"));
  ASSERT_FALSE(c.CanvasLineWith("SEQ"));
  for (Control Form1::*button : {&Form1::Command_Score, &Form1::Command_SortRank, &Form1::SortData}) {
    if (!c.Lit(c.form.Command_Season)) c.Press(c.form.Command_Season);
    c.Type(c.form.Text_Athlete, "3");
    c.Type(c.form.Text_Name, "0");
    c.Press(c.form.Command_Enter);
    ASSERT_FALSE(c.CanvasLineWith("SEQ"));
    c.Press(c.form.*button);
    EXPECT_TRUE(c.CanvasLineWith("SEQ")) << (c.form.*button).Name() << ": the results table is on screen";
    EXPECT_EQ(c.form.Combo2.Text(), kHistory);
  }
  EXPECT_EQ(c.EntryCaptions(), (std::vector<std::string>{"Athlete #", "", "", "", "", ""}));
}

// Fault: Get Memory under group Team, then group Other picked before the
// upload landed: it was stored as Other's.
TEST(WindowState, AnUploadIsStoredUnderTheGroupCurrentWhenGetMemoryWasPressed) {
  TeamWithHistory c;
  c.timer.plugged = true;
  c.timer.memory = TwoAthletes();
  c.Press(c.form.GetMemory);
  c.PickGroup("Other.txt");
  c.TickUntilSent();
  const std::string stored = "Team_01-15-2024_10_30_AM_.txt";
  EXPECT_TRUE(c.Exists(c.TimerData(stored)));
  EXPECT_EQ(c.FilesIn(c.TimerData()), (std::vector<std::string>{kHistory, stored}));
  EXPECT_EQ(c.LastMessage(), stored + " Is Updated");
  // Other's start list stays on screen; Team lists the new history.
  EXPECT_TRUE(c.CanvasLineWith("Ann Lu"));
  c.PickGroup("Team.txt");
  EXPECT_EQ(c.ListItems(c.form.Combo2), (std::vector<std::string>{kHistory, stored}));
}

// Fault: one line that cannot be read (athlete -3) stopped the reading there;
// the next Enter dropped the athletes after it without a word.
TEST(WindowState, AStartListLineThatCannotBeReadIsNamedAndASaveAsksBeforeDroppingIt) {
  Coach c(Coach::Start::Later);
  std::string bytes = GroupFileBytes("Squad.txt", {{"1", "Ann Lu"}, {"5", "Bo Ek"}});
  const size_t fifth = bytes.find("\r\n5 , ") + 2;
  bytes.insert(fifth, "-3 , Ath 3 , , , , , \r\n");
  c.Write(c.UserData("Squad.txt"), bytes);
  c.StartProgram();
  c.PickGroup("Squad.txt");
  EXPECT_EQ(c.Messages(),
            std::vector<std::string>{"Squad.txt: Line 22 Cannot Be Read And Is Left Out: -3 , Ath 3"});
  EXPECT_TRUE(c.CanvasLineWith("Bo Ek")) << "the athletes after it are read";

  c.TypeAthlete({"9", "Cy Oh"});
  c.Press(c.form.Command_Enter);  // Cancel
  ASSERT_EQ(c.Questions().size(), 1u);
  EXPECT_EQ(c.Questions()[0],
            "Squad.txt: 1 Line(s) That Cannot Be Read Will Be Dropped: Save The Start List On Screen?");
  EXPECT_EQ(c.Read(c.UserData("Squad.txt")), bytes);
  c.Answer({true});
  c.Press(c.form.Command_Enter);
  const std::string saved = c.Read(c.UserData("Squad.txt"));
  EXPECT_EQ(saved.find("Ath 3"), std::string::npos);
  EXPECT_NE(saved.find("Bo Ek"), std::string::npos);
  EXPECT_NE(saved.find("Cy Oh"), std::string::npos);
  // The file as it was is kept among the earlier versions.
  ASSERT_EQ(c.FilesIn(c.UserData("Previous")).size(), 1u);
  EXPECT_EQ(c.Read(c.UserData("Previous") / c.FilesIn(c.UserData("Previous"))[0]), bytes);
}

// Fault: a blank last line and a line "abc , …" were read as athlete 0, and a
// second line for athlete 5 replaced the first, without a word; the next
// Enter wrote the file without them, asking nothing.
TEST(WindowState, AStartListKeepsEveryAthleteItReadsAndNamesTheLinesItLeavesOut) {
  Coach c(Coach::Start::Later);
  std::string bytes = GroupFileBytes("Squad.txt", {{"0", "Zed Zero"}, {"5", "Eve First"}});
  bytes += "5 , Eve Again , , , , , \r\nabc , Someone , , , , , \r\n\r\n";
  c.Write(c.UserData("Squad.txt"), bytes);
  c.StartProgram();
  c.PickGroup("Squad.txt");
  EXPECT_EQ(c.Messages(), std::vector<std::string>{"Squad.txt: Line 23 Cannot Be Read And Is Left Out: 5 , Eve Again\n"
                                                   "Squad.txt: Line 24 Cannot Be Read And Is Left Out: abc , Someone"});
  EXPECT_TRUE(c.CanvasLineWith("Zed Zero"));
  EXPECT_TRUE(c.CanvasLineWith("Eve First"));
  EXPECT_FALSE(c.CanvasLineWith("Eve Again"));

  c.TypeAthlete({"9", "Cy Oh"});
  c.Press(c.form.Command_Enter);  // Cancel
  EXPECT_EQ(c.Questions(), std::vector<std::string>{
                               "Squad.txt: 2 Line(s) That Cannot Be Read Will Be Dropped: Save The Start List On Screen?"});
  EXPECT_EQ(c.Read(c.UserData("Squad.txt")), bytes);
  c.Answer({true});
  c.Press(c.form.Command_Enter);
  const std::string saved = c.Read(c.UserData("Squad.txt"));
  for (const char* kept : {"Zed Zero", "Eve First", "Cy Oh"}) EXPECT_NE(saved.find(kept), std::string::npos) << kept;
}

// Fault: an athlete number of 200 or more did nothing, and "abc" was taken
// as athlete 0, with no message.
TEST(WindowState, AnAthleteNumberOutside0To199OrNoNumberIsRefusedWithAMessage) {
  for (const char* typed : {"200", "-1", "abc", "12b", "1e3"}) {
    Coach c;
    c.TypeGroupName("Team");
    c.TypeAthlete({typed, "Kim Doe"});
    c.Press(c.form.Command_Enter);
    EXPECT_EQ(c.Messages(), std::vector<std::string>{"Athlete # Must Be A Number From 0 To 199: Nothing Was Stored"})
        << typed;
    EXPECT_FALSE(c.Exists(c.UserData("Team.txt"))) << typed;
    EXPECT_EQ(c.form.Text_Name.Text(), "Kim Doe") << "the boxes keep what was typed";
  }
  for (const char* typed : {"0", "199", " 7 ", "007", "12.5"}) {
    Coach c;
    c.TypeGroupName("Team");
    c.TypeAthlete({typed, "Kim Doe"});
    c.Press(c.form.Command_Enter);
    EXPECT_TRUE(c.Messages().empty()) << typed;
    EXPECT_TRUE(c.CanvasLineWith("Kim Doe")) << typed;
  }
}

}  // namespace
}  // namespace rc::test
