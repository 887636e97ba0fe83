// Picking a line on the canvas and deleting it: only a line drawn and
// marked goes, after a question that names it.
#include <gtest/gtest.h>

#include "base/MemoryImage.h"
#include "base/Messages.h"
#include "shell/TeamFixture.h"

namespace rc::test {
namespace {

using Marks = std::vector<int>;

Marks MarkedLines(const Coach& c) {
  Marks lines;
  for (const Coach::CanvasMark& mark : c.Marks()) lines.push_back(mark.line);
  return lines;
}

// 60 rows of athletes 1..60 ("Name r"), scrolled to rows 20..50.
struct SixtyRows : TeamCoach {
  SixtyRows() : TeamCoach(NumberedRows(60), NumberedAthletes(60)) { ScrollTo(19); }
};

TEST(Selection, AClickOnTheResultsPicksAndMarksTheRow) {
  SixtyRows c;
  c.ClickCanvasAt(6 + 20 / 180.0);
  EXPECT_EQ(c.form.Text_Athlete.Text(), "22");
  EXPECT_EQ(c.form.Text_Name.Text(), "Name 22");
  ASSERT_EQ(c.Marks().size(), 1u);
  EXPECT_EQ(c.Marks()[0].line, 6);
  EXPECT_FALSE(c.Marks()[0].filled) << "an outline: the marked line stays readable";

  // The redraw before the next pick takes the old mark away.
  c.ClickCanvasLine(8);
  EXPECT_EQ(c.form.Text_Athlete.Text(), "24");
  EXPECT_EQ(MarkedLines(c), Marks{8});
}

// The line mapping itself is CanvasLineAt's (tests/views): here, that the
// window picks and marks what it maps to, and keeps or drops the mark before.
TEST(Selection, LineBandAndHalvesToEven) {
  struct Case {
    double at;  // line heights below the canvas's top
    Marks marked;
    const char* athlete;  // in the number box afterwards
  } cases[] = {
      {6 + 89 / 180.0, {6}, "22"}, {6.5, {6}, "22"},  // an exact half goes to the even line
      {6 + 91 / 180.0, {7}, "23"},                    // the lower half counts as the next line
      {7.5, {8}, "24"},            {3.5, {4}, "20"},
      {34.5, {34}, "50"},                             // the last row drawn
      {3.4, {10}, "26"},                              // the headings: the earlier pick stays
      {35, {}, "26"},                                 // no row drawn there: nothing is picked
      {36.51, {10}, "26"},                            // below the canvas
  };
  for (const Case& k : cases) {
    SixtyRows c;
    c.ClickCanvasLine(10);  // row 26
    c.ClickCanvasAt(k.at);
    EXPECT_EQ(MarkedLines(c), k.marked) << k.at;
    EXPECT_EQ(c.form.Text_Athlete.Text(), k.athlete) << k.at;
  }
}

TEST(Selection, RowsPastTheTablePickNothing) {
  TeamCoach c(NumberedRows(kMaxResultRows));
  c.ScrollTo(168);
  c.ClickCanvasLine(34);
  EXPECT_EQ(MarkedLines(c), Marks{34});
  c.Answer({true});
  c.ClickCanvasLine(36);  // row 201
  EXPECT_TRUE(c.Marks().empty());
  c.PressDelete(c.form.Picture1);
  EXPECT_EQ(c.Messages(), std::vector<std::string>{kNoLineSelectedMessage});
  EXPECT_EQ(c.StoredRows(kTeamHistory).size(), 199u);
}

TEST(Selection, NoPickingWhileTheBoxesServeAnotherUseOrAnotherScreenIsOn) {
  struct Case {
    const char* what;
    std::function<void(Coach&)> setUp;
  } cases[] = {
      {"score entry", [](Coach& c) { c.Press(c.form.Command_Score); }},
      {"rank entry", [](Coach& c) { c.Press(c.form.Command_SortRank); }},
      {"profile entry", [](Coach& c) { c.Press(c.form.SortData); }},
      {"a ranking",
       [](Coach& c) {
         c.Press(c.form.Command_SortRank);
         c.Type(c.form.Text_Athlete, "3");
         c.Press(c.form.Command_Enter);
       }},
      {"the instructions", [](Coach& c) { c.Press(c.form.Command_Instructions); }},
  };
  for (const Case& k : cases) {
    SixtyRows c;
    k.setUp(c);
    c.Type(c.form.Text_Athlete, "x");
    c.ClickCanvasLine(6);
    EXPECT_TRUE(c.Marks().empty()) << k.what;
    EXPECT_EQ(c.form.Text_Athlete.Text(), "x") << k.what;
  }
}

TEST(Selection, StartListLinesPickTheAthletesCountedFromTheTop) {
  struct Case {
    int line;
    bool athleteZero;
    const char* athlete;  // nothing: no pick
  } cases[] = {
      {14, false, "3"}, {15, false, "9"}, {16, false, nullptr}, {13, false, nullptr}, {12, false, nullptr},
      {13, true, nullptr}, {14, true, "0"}, {15, true, "3"},
  };
  for (const Case& k : cases) {
    Coach c(Coach::Start::Later);
    std::vector<Athlete> athletes = {{"3", "Lee Ray", "14"}, {"9", "Kim Doe", "15"}};
    if (k.athleteZero) athletes.push_back({"0", "Zero"});
    c.PutGroup("Team.txt", athletes);
    c.StartProgram();
    c.PickGroup("Team.txt");
    c.Type(c.form.Text_Athlete, "x");
    c.ClickCanvasLine(k.line);
    SCOPED_TRACE(testing::Message() << "line " << k.line << (k.athleteZero ? " with athlete 0" : ""));
    if (k.athlete) {
      EXPECT_EQ(MarkedLines(c), Marks{k.line});
      EXPECT_EQ(c.form.Text_Athlete.Text(), k.athlete);
    } else {
      EXPECT_TRUE(c.Marks().empty());
      EXPECT_EQ(c.form.Text_Athlete.Text(), "x");
    }
  }
}

// 40 rows stored as a history, row 5 picked by a click.
struct RowFivePicked : TeamCoach {
  RowFivePicked() : TeamCoach(NumberedRows(40)) {
    ScrollTo(0);
    ClickCanvasLine(8);
  }
};

TEST(Selection, DeletingResultRowFiveOfForty) {
  RowFivePicked c;
  c.Answer({true, true});
  c.PressDelete(c.form.Picture1);
  // The question names the line that goes.
  EXPECT_EQ(c.Questions(), std::vector<std::string>{"Delete Line SEQ 5, ATH # 5, TEST ID 5, 5.001"});
  auto stored = c.StoredRows(kTeamHistory);
  ASSERT_EQ(stored.size(), 39u);
  for (size_t r = 0; r < 39; ++r) EXPECT_EQ(stored[r].keys[1], r < 4 ? r + 1 : r + 2) << r;
  EXPECT_EQ(c.form.Combo2.Text(), kTeamHistory);
  EXPECT_EQ(Seqs(c), [] {
    auto seqs = Numbers(1, 4);
    for (const std::string& n : Numbers(6, 32)) seqs.push_back(n);
    return seqs;
  }());

  // The pick stays on the row that moved up, marked, so a second Delete removes it.
  EXPECT_EQ(MarkedLines(c), Marks{8});
  c.PressDelete(c.form.Picture1);
  EXPECT_EQ(c.Questions().back(), "Delete Line SEQ 6, ATH # 6, TEST ID 6, 6.001");
  stored = c.StoredRows(kTeamHistory);
  ASSERT_EQ(stored.size(), 38u);
  EXPECT_EQ(stored[4].keys[1], 7);
}

TEST(Selection, DeletesThatChangeNothing) {
  struct Case {
    const char* what;
    std::function<void(Coach&)> before;
    int keyCode, shift;
    std::vector<std::string> questions, messages;
  } cases[] = {
      {"Shift+Delete", nullptr, kKeyDelete, 1, {}, {}},
      {"Ctrl+Delete", nullptr, kKeyDelete, 2, {}, {}},
      {"another key", nullptr, 45, 0, {}, {}},
      {"the mark gone with a redraw", [](Coach& c) { c.ClickScrollBar(); }, kKeyDelete, 0, {}, {kNoLineSelectedMessage}},
      {"a ranking on screen",
       [](Coach& c) {
         c.Press(c.form.Command_SortRank);
         c.Type(c.form.Text_Athlete, "5");
         c.Press(c.form.Command_Enter);
       },
       kKeyDelete, 0, {}, {kNoLineSelectedMessage}},
      {"Cancel", [](Coach& c) { c.Answer({false}); }, kKeyDelete, 0,
       {"Delete Line SEQ 5, ATH # 5, TEST ID 5, 5.001"}, {}},
  };
  for (const Case& k : cases) {
    RowFivePicked c;
    const std::string stored = c.Read(c.TimerData(kTeamHistory));
    if (k.before) k.before(c);
    c.PressKey(c.form.Picture1, k.keyCode, k.shift);
    EXPECT_EQ(c.Questions(), k.questions) << k.what;
    EXPECT_EQ(c.Messages(), k.messages) << k.what;
    EXPECT_EQ(c.Read(c.TimerData(kTeamHistory)), stored) << k.what;
  }
  // Nothing picked since the program started.
  TeamCoach c(NumberedRows(40));
  c.PressDelete(c.form.Picture1);
  EXPECT_EQ(c.Messages(), std::vector<std::string>{kNoLineSelectedMessage});
}

// An upload shown that was not asked for is no stored history: its lines cannot be deleted.
TEST(Selection, ALineOfATableThatIsNoHistoryIsNotDeleted) {
  TeamCoach c(NumberedRows(40));
  c.TimerSends(MemoryImageBuilder().ByteAmount({1, 3, 0, 0}, 21).ByteAmount({2, 7, 0, 0}, 25).Finish());
  ASSERT_TRUE(c.CanvasLineWith("25"));
  c.ClickCanvasLine(4);
  ASSERT_EQ(MarkedLines(c), Marks{4});
  c.Answer({true});
  c.PressDelete(c.form.Picture1);
  EXPECT_EQ(c.Messages(), std::vector<std::string>{kNoHistoryMessage});
  EXPECT_TRUE(c.Questions().empty());
  EXPECT_TRUE(c.CanvasLineWith("21"));
  EXPECT_EQ(c.StoredRows(kTeamHistory).size(), 40u);
}

TEST(Selection, DeletingAnAthleteOnTheStartList) {
  Coach c(Coach::Start::Later);
  c.PutGroup("Team.txt", {{"12", "Lee Ray", "14", "160", "48", "x"}, {"13", "Kim Doe"}});
  c.StartProgram();
  c.PickGroup("Team.txt");
  const std::string group = c.Read(c.UserData("Team.txt"));
  c.ClickCanvasLine(14);  // the first athlete line
  ASSERT_EQ(c.form.Text_Athlete.Text(), "12");
  c.Answer({true});
  c.PressDelete(c.form.Picture1);
  EXPECT_EQ(c.Questions(), std::vector<std::string>{"Delete Athlete 12 Lee Ray"});
  EXPECT_FALSE(c.CanvasLineWith("Lee Ray"));
  EXPECT_TRUE(c.CanvasLineWith("Kim Doe"));
  EXPECT_EQ(c.AthleteBoxes(), kEmptyBoxes);
  EXPECT_EQ(c.Read(c.UserData("Team.txt")), group) << "stored by the next Enter";

  // Nothing marked any more: a Delete with whatever the box holds takes nobody.
  c.Type(c.form.Text_Athlete, "13");
  c.PressDelete(c.form.Picture1);
  EXPECT_EQ(c.Messages(), std::vector<std::string>{kNoLineSelectedMessage});
  EXPECT_TRUE(c.CanvasLineWith("Kim Doe"));

  c.Type(c.form.Text_Athlete, "");
  c.Press(c.form.Command_Enter);
  EXPECT_EQ(c.Read(c.UserData("Team.txt")).find("Lee Ray"), std::string::npos);
  EXPECT_NE(c.Read(c.UserData("Team.txt")).find("Kim Doe"), std::string::npos);
}

}  // namespace
}  // namespace rc::test
