#include <gtest/gtest.h>

#include "editing/ResultFixture.h"
#include "files/FileUtils.h"
#include "base/Messages.h"
#include "support/TestForm.h"

namespace rc::test {
namespace {

const char* const kHistory = "Team_01-15-2024_10_05_AM_.txt";

// A results history on screen with score entry on.
struct ScoreForm {
  TestForm t;
  Form1& form = t.Load();
  explicit ScoreForm(int rows = 2) {
    FillNumberedResults(form, rows);
    StoreGroupAs(form, "Team.txt");
    form.Combo1.SetText("Team.txt");
    form.StartListShown = 0;
    StoreResultsAs(form, kHistory);
    form.Command_Score_Click();
  }
  void Enter(const char* athlete, const char* score, const char* testId) {
    form.Text_Athlete.SetText(athlete);
    form.Text_Name.SetText(score);
    form.Text_Age.SetText(testId);
    form.Command_Enter_Click();
  }
};

TEST(ScoreEntry, AppendsAnAmountRowAndKeepsTheTestId) {
  ScoreForm s(2);
  Form1& form = s.form;
  form.ResultKeys(0, 3) = 41;  // a leftover sequence number stays
  form.ResultKeys(2, 2) = 12;
  form.ResultTimes(4, 3) = 999;
  form.Text_Event3.SetText("Sit-ups");
  form.Combo1.SetText("typed over");
  s.Enter("12", "35", "3");
  ASSERT_EQ(form.ResultCount, 3);
  const int keys[] = {41, 12, form.ResultKeys(2, 2), 1, 3, 8};
  for (int c = 0; c <= 5; ++c) EXPECT_EQ(form.ResultKeys(c, 3), keys[c]) << c;
  EXPECT_EQ(form.ResultTimes(0, 3), 35);
  for (int j = 1; j <= 8; ++j) EXPECT_EQ(form.ResultTimes(j, 3), 0) << j;
  EXPECT_EQ(form.Text_Athlete.Text(), "");
  EXPECT_EQ(form.Text_Name.Text(), "");
  EXPECT_EQ(form.Text_Age.Text(), "3");
  EXPECT_EQ(form.Combo2.Text(), "Team_01-15-2024_10_05_AM_.txt");
  EXPECT_EQ(form.HistoryFilePath, PathIn(form.TimerDataPath, "Team_01-15-2024_10_05_AM_.txt"));
  EXPECT_EQ(form.Combo1.Text(), "Team.txt");
  EXPECT_TRUE(s.t.dialogs.messages.empty());

  // Both files are stored at once: the group with its test names, the results with the new row.
  std::string group = ReadBytes(std::filesystem::path(form.UserDataPath) / "Team.txt");
  EXPECT_NE(group.find("\r\nSTART\r\n\r\n\r\n\r\nSit-ups\r\n"), std::string::npos);
  const std::string header =
      "         \r\nTamsel Timing  RI Vevadid Edarod\r\nLanguage\r\n"
      "Group  =  Team_01-15-2024_10_05_AM_.txt\r\nDate  =  01-15-2024\r\n"
      "         \r\n         \r\n         \r\nSTART\r\n";
  const std::string noSplits = " ,  ,  ,  ,  ,  ,  ,  , \r\n";
  EXPECT_EQ(ReadBytes(form.HistoryFilePath),
            header + " 1  ,  1  ,  0  ,  0  ,  1  ,  1  , 1.000 , " + noSplits +
                " 2  ,  2  ,  12  ,  0  ,  2  ,  1  , 2.000 , " + noSplits +
                " 41  ,  12  ,  12  ,  1  ,  3  ,  8  , 35 , " + noSplits);
}

TEST(ScoreEntry, TypedNumbersRoundHalfToEven) {
  struct Case {
    const char* athlete;
    const char* score;
    const char* testId;
    int16_t storedAthlete;
    int32_t storedScore;
    int16_t storedTest;
  } cases[] = {
      {"12.5", "12.5", "2.5", 12, 12, 2},
      {"13.5", "13.5", "3.5", 14, 14, 4},
      {"", "abc", "", 0, 0, 0},
      {"-32768", "32767", "-1", -32768, 32767, -1},
  };
  for (const auto& c : cases) {
    ScoreForm s;
    s.Enter(c.athlete, c.score, c.testId);
    ASSERT_EQ(s.form.ResultCount, 3) << c.score;
    EXPECT_EQ(s.form.ResultKeys(1, 3), c.storedAthlete) << c.athlete;
    EXPECT_EQ(s.form.ResultTimes(0, 3), c.storedScore) << c.score;
    EXPECT_EQ(s.form.ResultKeys(4, 3), c.storedTest) << c.testId;
  }
}

TEST(ScoreEntry, FirstRowOfAnEmptyTableCarriesZero) {
  ScoreForm s(0);
  s.form.ResultKeys(2, 1) = 77;  // leftover of earlier contents
  s.Enter("4", "9", "1");
  ASSERT_EQ(s.form.ResultCount, 1);
  EXPECT_EQ(s.form.ResultKeys(2, 1), 0);
}

TEST(ScoreEntry, RefusedScoresAppendNothing) {
  struct Case {
    int rows;
    const char* athlete;
    const char* score;
    const char* testId;
    bool bound;  // the table holds a stored history
    const char* message;
  } cases[] = {
      {199, "1", "2", "3", true, kHistoryFullMessage},
      {2, "32768", "2", "3", true, kScoreOutOfRangeMessage},
      {2, "1", "-32769", "3", true, kScoreOutOfRangeMessage},
      {2, "1", "2", "40000", true, kScoreOutOfRangeMessage},
      {2, "1", "2", "3", false, kChooseHistoryMessage},
  };
  for (const auto& c : cases) {
    ScoreForm s(c.rows);
    Form1& form = s.form;
    const auto history = std::filesystem::path(form.TimerDataPath) / kHistory;
    const std::string stored = ReadBytes(history);
    if (!c.bound) form.UnbindResults();
    form.Combo2.SetText("Team_typed_over.txt");  // what the edit field says is never a target
    int16_t nextKey = c.rows < kMaxResultRows ? form.ResultKeys(1, c.rows + 1) : 0;
    s.Enter(c.athlete, c.score, c.testId);
    EXPECT_EQ(form.ResultCount, c.rows) << c.message;
    if (c.rows < kMaxResultRows) {
      EXPECT_EQ(form.ResultKeys(1, c.rows + 1), nextKey);
    }
    EXPECT_EQ(s.t.dialogs.messages, std::vector<std::string>{c.message});
    EXPECT_EQ(form.Text_Name.Text(), c.score);  // the boxes stay for a correction
    EXPECT_EQ(ReadBytes(history), stored) << c.message;
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(form.TimerDataPath) / "Team_typed_over.txt"));
  }
}

TEST(ScoreEntry, ButtonTogglesOnlyOverAResultsHistory) {
  TestForm t;
  Form1& form = t.form();
  form.RankMode = 1;
  form.ProfileMode = 1;
  form.InstructionsShown = 1;
  form.SortData.SetBackColour(ActiveButtonColour);
  form.Command_Instructions.SetBackColour(ActiveButtonColour);
  form.Text_Athlete.SetText("5");
  form.Command_Score_Click();  // start list on screen
  EXPECT_EQ(form.ScoreMode, 0);
  EXPECT_EQ(form.RankMode, 0);
  EXPECT_EQ(form.ProfileMode, 0);
  EXPECT_EQ(form.InstructionsShown, 0);
  EXPECT_EQ(form.SortData.BackColour(), Colour::ButtonFace());
  EXPECT_EQ(form.Command_Instructions.BackColour(), Colour::ButtonFace());
  EXPECT_EQ(form.Command_Score.BackColour(), Colour::ButtonFace());
  EXPECT_EQ(form.Text_Athlete.Text(), "5");

  form.StartListShown = 0;
  form.Command_Score_Click();
  EXPECT_EQ(form.ScoreMode, 1);
  EXPECT_EQ(form.Command_Score.BackColour(), ActiveButtonColour);
  const char* on[] = {"Athlete #", "Score", "Test ID #", "", "", ""};
  const char* off[] = {"Athlete #", "Name", "Age", "Height", "Weight", "Misc"};
  Control* labels[] = {&form.Label_Athlete, &form.Label_Name,   &form.Label_Age,
                       &form.Label_Height,  &form.Label_Weight, &form.Label_Misc};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(labels[i]->Text(), on[i]);

  form.Command_Score_Click();
  EXPECT_EQ(form.ScoreMode, 0);
  EXPECT_EQ(form.Command_Score.BackColour(), Colour::ButtonFace());
  for (int i = 0; i < 6; ++i) EXPECT_EQ(labels[i]->Text(), off[i]);
}

}  // namespace
}  // namespace rc::test
