#include <gtest/gtest.h>

#include <variant>

#include "editing/ResultFixture.h"
#include "files/FileUtils.h"
#include "base/Messages.h"
#include "support/AthleteBoxes.h"
#include "support/Canvas.h"
#include "support/TestForm.h"

namespace rc::test {
namespace {

constexpr double kLine = 180.0;  // FakeMetrics line height

std::vector<CanvasBox> Boxes(const Form1& form) {
  std::vector<CanvasBox> boxes;
  for (const CanvasItem& item : form.Picture1.Items())
    if (auto box = std::get_if<CanvasBox>(&item)) boxes.push_back(*box);
  return boxes;
}

// The y of a click `offset` twips below the top of text line `line`, as the
// handler sees it after its 5-twip correction.
double ClickY(double line, double offset = 0) { return line * kLine + offset + 5; }

// A results screen of `rows` rows scrolled so that `first` is the first row shown.
void ShowResults(Form1& form, int rows, int first) {
  FillNumberedResults(form, rows);
  for (int a = 1; a <= rows && a < kAthleteRows; ++a) {
    form.AthleteTable[a][0] = std::to_string(a);
    form.AthleteTable[a][1] = "Name " + std::to_string(a);
  }
  form.StartListShown = 0;
  form.VScroll1.SetMax(rows >= 31 ? rows - 31 : 0);
  form.VScroll1.SetValue(first - 1);
  form.FirstVisibleRow = static_cast<int16_t>(first);
}

TEST(Selection, ClickOnTheResultsScreenPicksAndMarksTheRow) {
  TestForm t;
  Form1& form = t.form();
  ShowResults(form, 60, 20);
  form.Picture1_MouseDown(1, 0, 300, ClickY(6, 20));
  EXPECT_EQ(form.SelectedRow, 22);
  EXPECT_EQ(form.Text_Athlete.Text(), "22");
  EXPECT_EQ(form.Text_Name.Text(), "Name 22");
  auto boxes = Boxes(form);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].x, 0);
  EXPECT_EQ(boxes[0].y, 6 * kLine);
  EXPECT_EQ(boxes[0].width, 600);
  EXPECT_EQ(boxes[0].height, kLine);
  EXPECT_FALSE(boxes[0].filled);  // an outline: the marked line stays readable

  // The redraw before the next pick takes the old mark away.
  form.Picture1_MouseDown(2, 1, 0, ClickY(8));
  EXPECT_EQ(form.SelectedRow, 24);
  boxes = Boxes(form);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].y, 8 * kLine);
}

TEST(Selection, LineBandAndHalvesToEven) {
  struct Case {
    double y;
    int row;       // the row picked and marked; 0: none
    int selected;  // SelectedRow afterwards (7 before the click)
  } cases[] = {
      {ClickY(6, 89), 22, 22},  {ClickY(6.5), 22, 22},  // an exact half goes to the even line
      {ClickY(6, 91), 23, 23},                          // the lower half counts as the next line
      {ClickY(7.5), 24, 24},    {ClickY(3.5), 20, 20},  {ClickY(3, 80), 0, 7}, {3, 0, 7},
      {ClickY(34, 90), 50, 50},                         // the last row drawn
      {ClickY(35), 0, 0},       {ClickY(36, 90), 0, 0}, // below it: rows that are not drawn
      {ClickY(36, 91), 0, 7},
  };
  for (const auto& c : cases) {
    TestForm t;
    Form1& form = t.form();
    ShowResults(form, 60, 20);
    form.SelectedRow = 7;
    form.Picture1_MouseDown(1, 0, 0, c.y);
    EXPECT_EQ(form.SelectedRow, c.selected) << c.y;
    EXPECT_EQ(Boxes(form).size(), c.row == 0 ? 0u : 1u) << c.y;
  }
}

TEST(Selection, RowsPastTheTableSelectNothing) {
  TestForm t;
  Form1& form = t.form();
  ShowResults(form, 199, 169);
  form.Picture1_MouseDown(1, 0, 0, ClickY(34));
  EXPECT_EQ(form.SelectedRow, 199);
  form.Picture1_MouseDown(1, 0, 0, ClickY(36));  // row 201
  EXPECT_EQ(form.SelectedRow, 0);
  EXPECT_TRUE(Boxes(form).empty());
}

TEST(Selection, NoPickingWhileAnotherUseOfTheScreenIsOn) {
  for (int which = 0; which < 4; ++which) {
    TestForm t;
    Form1& form = t.form();
    ShowResults(form, 60, 20);
    int* flags[] = {&form.ViewMode, &form.RankMode, &form.ScoreMode};
    if (which < 3) {
      *flags[which] = 1;
    } else {
      form.InstructionsShown = 1;
    }
    form.Picture1_MouseDown(1, 0, 0, ClickY(6));
    EXPECT_EQ(form.SelectedRow, 0) << which;
    EXPECT_TRUE(Boxes(form).empty()) << which;
  }
}

TEST(Selection, StartListScanCountsAthletesFromTheTop) {
  struct Case {
    double line;
    bool rowZeroIsAthlete;
    int athlete;  // -1: nothing
  } cases[] = {
      {14, false, 3}, {15, false, 9}, {16, false, -1}, {13, false, -1}, {13, true, -1}, {14, true, 0}, {15, true, 3},
      {12, false, -1},
  };
  for (const auto& c : cases) {
    TestForm t;
    Form1& form = t.form();
    form.AthleteTable[3] = {"3", "Lee Ray", "14", "", "", "", ""};
    form.AthleteTable[9] = {"9", "Kim Doe", "15", "", "", "", ""};
    form.AthleteTable[5] = {"250", "Too big", "", "", "", "", ""};  // not in the list
    if (c.rowZeroIsAthlete) form.AthleteTable[0] = {"0", "Zero", "", "", "", "", ""};
    form.Text_Athlete.SetText("x");
    form.VScroll1.SetValue(0);
    form.Picture1_MouseDown(1, 0, 0, ClickY(c.line));
    auto boxes = Boxes(form);
    if (c.athlete < 0) {
      EXPECT_TRUE(boxes.empty()) << c.line;
      EXPECT_EQ(form.Text_Athlete.Text(), "x") << c.line;
    } else {
      ASSERT_EQ(boxes.size(), 1u) << c.line;
      EXPECT_EQ(boxes[0].y, c.line * kLine);
      EXPECT_EQ(NumericValue(form.Text_Athlete.Text()), c.athlete) << c.line;
    }
    EXPECT_EQ(form.SelectedRow, 0);
  }
}

const char* const kHistory = "Team_01-15-2024_10_05_AM_.txt";

// 40 rows stored as a history, row 5 picked by a click.
struct DeleteForm {
  TestForm t;
  Form1& form = t.Load();
  DeleteForm() {
    FillNumberedResults(form, 40);
    StoreResultsAs(form, kHistory);
    form.StartListShown = 0;
    form.DrawResultTable();
    form.Picture1_MouseDown(1, 0, 0, ClickY(8));  // row 5
  }
  std::string Stored() { return ReadBytes(std::filesystem::path(form.TimerDataPath) / kHistory); }
};

TEST(Selection, DeletingResultRowFiveOfForty) {
  DeleteForm d;
  Form1& form = d.form;
  ASSERT_EQ(form.SelectedRow, 5);
  form.ResultKeys(1, 199) = 5;
  form.ResultTimes(3, 199) = 5;
  d.t.dialogs.answers = {true, true};
  form.Picture1_KeyUp(kKeyDelete, 0);
  // The question names the line that goes.
  EXPECT_EQ(d.t.dialogs.questions, std::vector<std::string>{"Delete Line SEQ 5, ATH # 5, TEST ID 5, 5.000"});
  EXPECT_EQ(form.ResultCount, 39);
  EXPECT_EQ(form.RankCount, 39);
  for (int r = 1; r <= 39; ++r) EXPECT_EQ(form.ResultKeys(1, r), r < 5 ? r : r + 1) << r;
  EXPECT_EQ(form.ResultTimes(0, 39), 40000);
  EXPECT_EQ(form.ResultKeys(0, 5), 6);
  for (int c = 0; c <= 5; ++c) EXPECT_EQ(form.ResultKeys(c, 199), 0);
  for (int j = 0; j <= 8; ++j) EXPECT_EQ(form.ResultTimes(j, 199), 0);
  EXPECT_EQ(form.Combo2.Text(), kHistory);
  EXPECT_EQ(form.HistoryFilePath, PathIn(form.TimerDataPath, kHistory));
  auto stored = StoredRowLines(d.Stored());
  ASSERT_EQ(stored.size(), 39u);
  EXPECT_EQ(stored[3].substr(0, 12), " 4  ,  4  , ");
  EXPECT_EQ(stored[4].substr(0, 12), " 6  ,  6  , ");
  EXPECT_EQ(stored[38].substr(0, 14), " 40  ,  40  , ");

  // The pick stays on the row that moved up, marked, so a second Delete removes it.
  ASSERT_EQ(Boxes(form).size(), 1u);
  EXPECT_EQ(Boxes(form)[0].y, 8 * kLine);
  form.Picture1_KeyUp(kKeyDelete, 0);
  EXPECT_EQ(form.ResultCount, 38);
  EXPECT_EQ(form.ResultKeys(1, 5), 7);
}

TEST(Selection, DeleteThatChangesNothing) {
  enum Setup { kAsPicked, kNothingPicked, kRedrawnSince, kRankingShown, kUnbound };
  struct Case {
    const char* what;
    int keyCode, shift;
    Setup setup;
    bool answer;
    std::vector<std::string> questions, messages;
  } cases[] = {
      {"Shift+Delete", kKeyDelete, 1, kAsPicked, true, {}, {}},
      {"Ctrl+Delete", kKeyDelete, 2, kAsPicked, true, {}, {}},
      {"another key", 45, 0, kAsPicked, true, {}, {}},
      {"nothing picked", kKeyDelete, 0, kNothingPicked, true, {}, {kNoLineSelectedMessage}},
      {"mark gone with a redraw", kKeyDelete, 0, kRedrawnSince, true, {}, {kNoLineSelectedMessage}},
      {"a ranking on screen", kKeyDelete, 0, kRankingShown, true, {}, {kNoLineSelectedMessage}},
      {"Cancel", kKeyDelete, 0, kAsPicked, false, {"Delete Line SEQ 5, ATH # 5, TEST ID 5, 5.000"}, {}},
      {"no history", kKeyDelete, 0, kUnbound, true, {}, {kNoHistoryMessage}},
  };
  for (const auto& c : cases) {
    DeleteForm d;
    Form1& form = d.form;
    const std::string stored = d.Stored();
    if (c.setup == kNothingPicked) form.SelectedRow = 0;
    if (c.setup == kRedrawnSince) form.DrawResultTable();
    if (c.setup == kRankingShown) form.ViewMode = 1;
    if (c.setup == kUnbound) form.UnbindResults();
    d.t.dialogs.answers = {c.answer};
    form.Picture1_KeyUp(c.keyCode, c.shift);
    EXPECT_EQ(d.t.dialogs.questions, c.questions) << c.what;
    EXPECT_EQ(d.t.dialogs.messages, c.messages) << c.what;
    EXPECT_EQ(form.ResultCount, 40) << c.what;
    EXPECT_EQ(form.ResultKeys(1, 5), 5) << c.what;
    EXPECT_EQ(d.Stored(), stored) << c.what;
  }
}

TEST(Selection, DeletingAnAthleteOnTheStartList) {
  TestForm t;
  Form1& form = t.Load();
  form.AthleteTable[12] = {"12", "Lee Ray", "14", "160", "48", "x", "kept"};
  form.AthleteTable[13] = {"13", "Kim Doe", "", "", "", "", ""};
  form.DrawScreenLines();
  form.Picture1_MouseDown(1, 0, 0, ClickY(14));  // the first athlete line
  ASSERT_EQ(form.Text_Athlete.Text(), "12");
  t.dialogs.answers = {true};
  form.Picture1_KeyUp(kKeyDelete, 0);
  EXPECT_EQ(t.dialogs.questions, std::vector<std::string>{"Delete Athlete 12 Lee Ray"});
  EXPECT_EQ(form.AthleteTable[12], (AthleteRow{"", "", "", "", "", "", "kept"}));
  EXPECT_EQ(form.AthleteTable[13][1], "Kim Doe");
  EXPECT_EQ(AthleteBoxTexts(form), kEmptyBoxes);
  std::string screen;
  for (const std::string& line : CanvasLines(form.Picture1, t.metrics)) screen += line + "\n";
  EXPECT_EQ(screen.find("Lee Ray"), std::string::npos);
  EXPECT_NE(screen.find("Kim Doe"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_empty(form.UserDataPath));  // stored by the next Enter

  // Nothing marked any more: a Delete with whatever the box holds takes nobody.
  form.Text_Athlete.SetText("13");
  form.Picture1_KeyUp(kKeyDelete, 0);
  EXPECT_EQ(t.dialogs.messages, std::vector<std::string>{kNoLineSelectedMessage});
  EXPECT_EQ(form.AthleteTable[13][1], "Kim Doe");
}

TEST(Selection, DeleteAthleteNamesOnlyListedRows) {
  for (int n : {-1, 200, 5, 7, 32767}) {
    TestForm t;
    Form1& form = t.form();
    form.AthleteTable[5] = {"250", "Too big", "", "", "", "", ""};
    form.AthleteTable[7] = {"", "No number", "", "", "", "", ""};
    auto before = form.AthleteTable;
    form.DeleteAthlete(n);
    EXPECT_EQ(form.AthleteTable, before) << n;
  }
}

}  // namespace
}  // namespace rc::test
