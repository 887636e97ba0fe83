// Scores typed in by hand, appended to the results history on screen and
// stored at once.
#include <gtest/gtest.h>

#include "base/Messages.h"
#include "shell/TeamFixture.h"

namespace rc::test {
namespace {

// Team.txt (bound) and its history of two rows on screen, score entry on.
struct Scoring : TeamCoach {
  explicit Scoring(std::vector<StoredRow> rows = {{1, 1, 0, 1, 1, 1, {"1.000"}}, {2, 2, 12, 1, 2, 1, {"2.000"}}})
      : TeamCoach(rows) {
    Press(form.Command_Score);
  }
  void Score(const char* athlete, const char* score, const char* testId) {
    Type(form.Text_Athlete, athlete);
    Type(form.Text_Name, score);
    Type(form.Text_Age, testId);
    Press(form.Command_Enter);
  }
};

TEST(ScoreEntry, AppendsAnAmountRowStoresItAtOnceAndKeepsTheTestId) {
  Scoring c;
  c.TypeTestName(3, "Sit-ups");
  c.TypeGroupName("typed over");
  c.Score("12", "35", "3");
  EXPECT_TRUE(c.Messages().empty());
  EXPECT_EQ(c.AthleteBoxes(), (std::vector<std::string>{"", "", "3", "", "", ""}));
  EXPECT_EQ(c.form.Combo2.Text(), kTeamHistory);
  EXPECT_EQ(c.form.Combo1.Text(), "Team.txt");
  EXPECT_TRUE(c.CanvasLineWith("Sit-ups"));

  // The history with the new row: the carried byte of the row before, SEQ 0, kind 8.
  const std::string header = "         \r\nTamsel Timing  RI Vevadid Edarod\r\nLanguage\r\n"
                             "Group  =  Team_01-15-2024_10_05_AM_.txt\r\nDate  =  01-15-2024\r\n"
                             "         \r\n         \r\n         \r\nSTART\r\n";
  const std::string noSplits = " ,  ,  ,  ,  ,  ,  ,  , \r\n";
  EXPECT_EQ(c.Read(c.TimerData(kTeamHistory)), header + " 1  ,  1  ,  0  ,  1  ,  1  ,  1  , 1.000 , " + noSplits +
                                                   " 2  ,  2  ,  12  ,  1  ,  2  ,  1  , 2.000 , " + noSplits +
                                                   " 0  ,  12  ,  12  ,  1  ,  3  ,  8  , 35 , " + noSplits);
  // The test name typed went into the group file with it.
  const std::string group = c.Read(c.UserData("Team.txt"));
  EXPECT_NE(group.find("\r\nSTART\r\n\r\n\r\n\r\nSit-ups\r\n"), std::string::npos);

  // The next score needs only the athlete and the score; the test names did
  // not change, so the group file is not written again.
  const auto versionsBefore = c.FilesIn(c.UserData("Previous"));
  c.Score("7", "40", "3");
  const auto rows = c.StoredRows(kTeamHistory);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[3].keys[4], 3);
  EXPECT_EQ(rows[3].values[0], 40);
  EXPECT_EQ(c.Read(c.UserData("Team.txt")), group);
  EXPECT_EQ(c.FilesIn(c.UserData("Previous")), versionsBefore);
}

// The score's row is the same whatever table was shown before: a longer
// history picked first leaves nothing of its third row (SEQ 13) on screen or
// in the file.
TEST(ScoreEntry, AScoresRowHoldsNothingOfAnEarlierTable) {
  Coach c(Coach::Start::Later);
  c.PutGroup("Team.txt", {{"7", "Kim Doe"}});
  c.PutHistory(kTeamHistory, {{1, 1, 0, 1, 1, 1, {"1.000"}}, {2, 2, 0, 1, 2, 1, {"2.000"}}});
  c.PutHistory("Team_01-16-2024_10_05_AM_.txt", {{11, 1, 0, 1, 0, 1, {"11.000", "4.000"}},
                                                 {12, 1, 0, 1, 0, 1, {"12.000", "4.000"}},
                                                 {13, 1, 0, 1, 0, 1, {"13.000", "4.000"}}});
  c.StartProgram();
  c.PickGroup("Team.txt");
  c.PickHistory("Team_01-16-2024_10_05_AM_.txt");
  c.PickHistory(kTeamHistory);
  c.EnterScore("7", "35", "3");
  ASSERT_TRUE(c.Messages().empty());
  const auto rows = c.StoredRows(kTeamHistory);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[2].keys, (std::array<int16_t, 6>{0, 7, 0, 1, 3, 8}));
  EXPECT_EQ(rows[2].values, (std::array<int32_t, 9>{35, 0, 0, 0, 0, 0, 0, 0, 0}));
  const auto seqs = Seqs(c);
  EXPECT_EQ(seqs, (std::vector<std::string>{"1", "2"})) << "the score's SEQ is blank";
  const auto line = c.CanvasLineWith("Kim Doe");
  ASSERT_TRUE(line);
  EXPECT_EQ(line->substr(0, 6), "      ");
}

TEST(ScoreEntry, TypedNumbersRoundHalfToEven) {
  struct Case {
    const char *athlete, *score, *testId;
    int storedAthlete, storedScore, storedTest;
  } cases[] = {
      {"12.5", "12.5", "2.5", 12, 12, 2},
      {"13.5", "13.5", "3.5", 14, 14, 4},
      {"0", "32767", "-1", 0, 32767, -1},
      {"199", "-32768", "", 199, -32768, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.athlete) + " " + k.score + " " + k.testId);
    Scoring c;
    c.Score(k.athlete, k.score, k.testId);
    EXPECT_TRUE(c.Messages().empty());
    const auto rows = c.StoredRows(kTeamHistory);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].keys[1], k.storedAthlete);
    EXPECT_EQ(rows[2].values[0], k.storedScore);
    EXPECT_EQ(rows[2].keys[4], k.storedTest);
  }
}

TEST(ScoreEntry, RefusedScoresAppendNothing) {
  enum Setup { kBound, kFull, kUnbound };
  struct Case {
    Setup setup;
    const char *athlete, *score, *testId;
    const char* message;
  } cases[] = {
      {kFull, "1", "2", "3", kHistoryFullMessage},
      {kBound, "200", "2", "3", kAthleteNumberMessage},
      {kBound, "abc", "2", "3", kAthleteNumberMessage},
      {kBound, "", "2", "3", kAthleteNumberMessage},
      {kBound, "1", "32768", "3", kScoreOutOfRangeMessage},
      {kBound, "1", "-32769", "3", kScoreOutOfRangeMessage},
      {kBound, "1", "2", "40000", kScoreOutOfRangeMessage},
      {kUnbound, "1", "2", "3", kChooseHistoryMessage},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.athlete) + " " + k.score + " " + k.testId + ": " + k.message);
    Scoring c(k.setup == kFull ? NumberedRows(kMaxResultRows) : NumberedRows(2));
    const std::string stored = c.Read(c.TimerData(kTeamHistory));
    if (k.setup == kUnbound) {
      c.Press(c.form.GetMemory);  // the table is emptied for an upload: no history's any more
      c.Press(c.form.Command_Score);
    }
    c.Type(c.form.Combo2, "Team_typed_over.txt");  // what the edit field says is never a target
    const auto drawn = c.CanvasLines();
    c.Score(k.athlete, k.score, k.testId);
    EXPECT_EQ(c.Messages(), std::vector<std::string>{k.message});
    EXPECT_EQ(c.form.Text_Name.Text(), k.score) << "the boxes stay for a correction";
    EXPECT_EQ(c.Read(c.TimerData(kTeamHistory)), stored);
    EXPECT_EQ(c.CanvasLines(), drawn);
    EXPECT_FALSE(c.Exists(c.TimerData("Team_typed_over.txt")));
  }
}

}  // namespace
}  // namespace rc::test
