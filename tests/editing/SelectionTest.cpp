#include <gtest/gtest.h>

#include <variant>

#include "editing/Messages.h"
#include "editing/ResultFixture.h"
#include "files/FileUtils.h"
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
  EXPECT_TRUE(boxes[0].filled);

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
    int row;  // 0: nothing happens
  } cases[] = {
      {ClickY(6, 89), 22},  {ClickY(6.5), 22},  // an exact half goes to the even line
      {ClickY(6, 91), 23},                      // the lower half counts as the next line
      {ClickY(7.5), 24},    {ClickY(3.5), 20},  {ClickY(3, 80), 0}, {3, 0},
      {ClickY(36, 90), 52}, {ClickY(36, 91), 0},
  };
  for (const auto& c : cases) {
    TestForm t;
    Form1& form = t.form();
    ShowResults(form, 60, 20);
    form.SelectedRow = 7;
    form.Picture1_MouseDown(1, 0, 0, c.y);
    EXPECT_EQ(form.SelectedRow, c.row == 0 ? 7 : c.row) << c.y;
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
      {14, false, 3}, {15, false, 9}, {16, false, -1}, {13, false, 0}, {13, true, -1}, {14, true, 0}, {15, true, 3},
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

struct DeleteForm {
  TestForm t;
  Form1& form = t.Load();
  DeleteForm() {
    FillNumberedResults(form, 40);
    form.StartListShown = 0;
    form.Combo2.SetText("Team_01-15-2024_10_05_AM_.txt");
    form.SelectedRow = 5;
  }
};

TEST(Selection, DeletingResultRowFiveOfForty) {
  DeleteForm d;
  Form1& form = d.form;
  form.ResultKeys(1, 199) = 5;
  form.ResultTimes(3, 199) = 5;
  d.t.dialogs.answers = {true, true};
  form.Picture1_KeyUp(kKeyDelete, 0);
  EXPECT_EQ(d.t.dialogs.questions, std::vector<std::string>{"Delete Line "});
  EXPECT_EQ(form.ResultCount, 39);
  EXPECT_EQ(form.RankCount, 39);
  for (int r = 1; r <= 39; ++r) EXPECT_EQ(form.ResultKeys(1, r), r < 5 ? r : r + 1) << r;
  EXPECT_EQ(form.ResultTimes(0, 39), 40000);
  EXPECT_EQ(form.ResultKeys(0, 5), 6);
  for (int c = 0; c <= 5; ++c) EXPECT_EQ(form.ResultKeys(c, 199), 0);
  for (int j = 0; j <= 8; ++j) EXPECT_EQ(form.ResultTimes(j, 199), 0);
  EXPECT_EQ(form.Combo2.Text(), "Team_01-15-2024_10_05_AM_.txt");
  EXPECT_EQ(form.SavedHistoryText, "Team_01-15-2024_10_05_AM_.txt");
  EXPECT_EQ(form.HistoryFilePath, form.TimerDataPath + "/Team_01-15-2024_10_05_AM_.txt");
  auto stored = StoredRowLines(ReadBytes(form.HistoryFilePath));
  ASSERT_EQ(stored.size(), 39u);
  EXPECT_EQ(stored[3].substr(0, 12), " 4  ,  4  , ");
  EXPECT_EQ(stored[4].substr(0, 12), " 6  ,  6  , ");
  EXPECT_EQ(stored[38].substr(0, 14), " 40  ,  40  , ");

  // The pick stays, so a second Delete removes the row that moved up.
  form.Picture1_KeyUp(kKeyDelete, 0);
  EXPECT_EQ(form.ResultCount, 38);
  EXPECT_EQ(form.ResultKeys(1, 5), 7);
}

TEST(Selection, DeleteThatChangesNothing) {
  struct Case {
    const char* what;
    int keyCode, shift, selected;
    bool answer;
    const char* history;
    std::vector<std::string> questions, messages;
  } cases[] = {
      {"Shift+Delete", kKeyDelete, 1, 5, true, "H.txt", {}, {}},
      {"Ctrl+Delete", kKeyDelete, 2, 5, true, "H.txt", {}, {}},
      {"another key", 45, 0, 5, true, "H.txt", {}, {}},
      {"nothing picked", kKeyDelete, 0, 0, true, "H.txt", {}, {kNoLineSelectedMessage}},
      {"below the last row", kKeyDelete, 0, 41, true, "H.txt", {}, {kNoLineSelectedMessage}},
      {"past the table", kKeyDelete, 0, 200, true, "H.txt", {}, {kNoLineSelectedMessage}},
      {"Cancel", kKeyDelete, 0, 5, false, "H.txt", {kDeleteLineQuestion}, {}},
      {"no history", kKeyDelete, 0, 5, true, "", {kDeleteLineQuestion}, {kNoHistoryMessage}},
      {"unsafe history", kKeyDelete, 0, 5, true, "../H.txt", {kDeleteLineQuestion}, {kInvalidFileNameMessage}},
  };
  for (const auto& c : cases) {
    DeleteForm d;
    Form1& form = d.form;
    form.SelectedRow = static_cast<int16_t>(c.selected);
    form.Combo2.SetText(c.history);
    d.t.dialogs.answers = {c.answer};
    form.Picture1_KeyUp(c.keyCode, c.shift);
    EXPECT_EQ(d.t.dialogs.questions, c.questions) << c.what;
    EXPECT_EQ(d.t.dialogs.messages, c.messages) << c.what;
    EXPECT_EQ(form.ResultCount, 40) << c.what;
    EXPECT_EQ(form.ResultKeys(1, 5), 5) << c.what;
    EXPECT_TRUE(std::filesystem::is_empty(form.TimerDataPath)) << c.what;
  }
}

TEST(Selection, DeletingAnAthleteOnTheStartList) {
  TestForm t;
  Form1& form = t.Load();
  form.AthleteTable[12] = {"12", "Lee Ray", "14", "160", "48", "x", "kept"};
  form.AthleteTable[13] = {"13", "Kim Doe", "", "", "", "", ""};
  form.Text_Athlete.SetText("12");
  t.dialogs.answers = {true};
  form.Picture1_KeyUp(kKeyDelete, 0);
  EXPECT_EQ(t.dialogs.questions, std::vector<std::string>{kDeleteAthleteQuestion});
  EXPECT_EQ(form.AthleteTable[12], (AthleteRow{"", "", "", "", "", "", "kept"}));
  EXPECT_EQ(form.AthleteTable[13][1], "Kim Doe");
  EXPECT_EQ(AthleteBoxTexts(form), kEmptyBoxes);
  std::string screen;
  for (const std::string& line : CanvasLines(form.Picture1, t.metrics)) screen += line + "\n";
  EXPECT_EQ(screen.find("Lee Ray"), std::string::npos);
  EXPECT_NE(screen.find("Kim Doe"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_empty(form.UserDataPath));  // stored by the next Enter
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
