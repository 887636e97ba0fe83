// The season on screen: one athlete's results in one test across the
// group's histories, as a table and a chart, read from a fixture season on
// disk. It writes and binds nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/Messages.h"
#include "support/Canvas.h"
#include "support/SeasonFixture.h"
#include "shell/TeamFixture.h"
#include "window/support/DiskState.h"

namespace rc::test {
namespace {

const char* const kPickedHistory = "Sprinters_12-31-2025_11_59_PM_.txt";

class SeasonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteSeasonFixture(c.ProgramFolder());
    c.StartProgram();
    c.PickGroup("Sprinters.txt");
    c.PickHistory(kPickedHistory);
  }
  void AskForSeason(const std::string& athlete, const std::string& test) {
    if (!c.Lit(c.form.Command_Season)) c.Press(c.form.Command_Season);
    c.Type(c.form.Text_Athlete, athlete);
    c.Type(c.form.Text_Name, test);
    c.Press(c.form.Command_Enter);
  }
  std::optional<std::string> At(int line, int column) { return TextAt(c.form.Picture1, c.metrics, line, column); }
  bool SeasonOnScreen() const { return !c.ChartPoints().empty() || c.CanvasLineWith("CHANGE"); }
  Coach c{Coach::Start::Later};
};

TEST_F(SeasonTest, EveryResultOfTheGroupsHistoriesOldestFirstWithChangesAndTheBestAndNoFileTouched) {
  const auto diskBefore = DiskState(c.ProgramFolder());
  const auto tableBefore = c.CanvasLines();
  c.ClearBoxes();

  AskForSeason("7", "1");

  // The unreadable history is named once and left out; nothing else is said.
  EXPECT_EQ(c.Messages(), std::vector<std::string>{std::string("Left Out Of The Season, Cannot Be Read: ") + kUnreadableHistory});
  for (size_t i = 0; i < kAthlete7Test1.size(); ++i) {
    const SeasonLine& want = kAthlete7Test1[i];
    const int line = 3 + static_cast<int>(i);
    SCOPED_TRACE("row " + std::to_string(i + 1));
    EXPECT_EQ(At(line, 1), want.date);
    EXPECT_EQ(At(line, 13), want.history);
    auto shown = [](const std::string& text) { return text.empty() ? std::nullopt : std::optional(text); };
    EXPECT_EQ(At(line, 48), want.value);
    EXPECT_EQ(At(line, 58), shown(want.change));
    EXPECT_EQ(At(line, 68), shown(want.percent));
    EXPECT_EQ(At(line, 76), shown(want.trend));
    EXPECT_EQ(At(line, 84), want.best ? std::optional<std::string>("BEST") : std::nullopt);
  }
  EXPECT_FALSE(At(3 + static_cast<int>(kAthlete7Test1.size()), 1)) << "one row too many";
  EXPECT_EQ(At(0, 7), "7");
  EXPECT_EQ(At(0, 16), "Kim Doe");
  EXPECT_EQ(At(0, 48), "Shuttle run");
  EXPECT_EQ(At(1, 48), "FINISH");
  EXPECT_EQ(At(1, 58), "CHANGE");
  EXPECT_EQ(At(1, 68), "%");
  EXPECT_EQ(At(1, 76), "TREND");

  // Read only: no byte on disk changed, and the table still belongs to its history.
  EXPECT_EQ(DiskState(c.ProgramFolder()), diskBefore);
  EXPECT_EQ(c.form.Combo2.Text(), kPickedHistory);
  c.Press(c.form.Command_TestZozezov);
  EXPECT_EQ(c.CanvasLines(), tableBefore);
  c.Press(c.form.Command_Score);
  c.TypeAthlete({"7", "17", "1"});
  c.Press(c.form.Command_Enter);
  EXPECT_EQ(c.StoredRows(kPickedHistory).size(), 3u) << "a score still goes into the history picked";
}

// Better is up for both kinds: the fastest time and the highest amount at the
// top, the points left to right in the order of the season, joined in that
// order, and the best filled.
TEST_F(SeasonTest, ChartPointsRunOldestToNewestWithBetterUp) {
  struct Case {
    const char* test;
    const std::vector<SeasonLine>* season;
    bool lowerIsBetter;
    const char* axis;
    const char* bestLabel;
    const char* topTick;  // a round value above the best
    const char* bottomTick;
  };
  const Case cases[] = {
      {"1", &kAthlete7Test1, true, "TIME IN SECONDS, FASTER UP", "BEST 12-31-2025", "11.8", "13.2"},
      {"2", &kAthlete7Test2, false, "AMOUNT, HIGHER UP", "BEST 03-14-2026", "450", "390"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string("test ") + k.test);
    AskForSeason("7", k.test);
    std::vector<const SeasonLine*> measured;
    for (const SeasonLine& line : *k.season) {
      if (line.measured) measured.push_back(&line);
    }
    const std::vector<CanvasPoint> points = c.ChartPoints();
    ASSERT_EQ(points.size(), measured.size());
    const double h = c.form.Picture1.TextHeight("hi");
    for (size_t i = 0; i < points.size(); ++i) {
      EXPECT_GT(points[i].y, 16 * h) << "a point above the chart, on the table";
      EXPECT_LT(points[i].y, 37 * h) << "a point below the canvas";
      EXPECT_EQ(points[i].filled, measured[i]->best) << i;
      if (i > 0) {
        EXPECT_GE(points[i].x, points[i - 1].x) << i;
      }
      for (size_t j = 0; j < points.size(); ++j) {
        const double a = std::stod(measured[i]->value), b = std::stod(measured[j]->value);
        if (k.lowerIsBetter ? a < b : a > b) {
          EXPECT_LT(points[i].y, points[j].y) << i << " is better than " << j;
        }
        if (a == b) {
          EXPECT_EQ(points[i].y, points[j].y);
        }
      }
    }
    // A line from each point to the next.
    const std::vector<CanvasLine> strokes = c.ChartLines();
    for (size_t i = 1; i < points.size(); ++i) {
      const bool joined = std::any_of(strokes.begin(), strokes.end(), [&](const CanvasLine& line) {
        return line.x1 == points[i - 1].x && line.y1 == points[i - 1].y && line.x2 == points[i].x &&
               line.y2 == points[i].y;
      });
      EXPECT_TRUE(joined) << "no line from point " << i - 1 << " to " << i;
    }
    // The axes in the values' unit, round values from better (up) to worse;
    // the best point's date on the line above it; months along the bottom.
    const auto lines = c.CanvasLines();
    auto lineOf = [&](const std::string& text) {
      for (size_t n = 16; n < lines.size(); ++n) {
        if (lines[n].find(text) != std::string::npos) return static_cast<int>(n);
      }
      return -1;
    };
    EXPECT_EQ(lineOf(k.axis), 16);
    EXPECT_EQ(lineOf("GROUP AVERAGE"), 16);
    ASSERT_GT(lineOf(k.topTick), 16);
    EXPECT_LT(lineOf(k.topTick), lineOf(k.bottomTick));
    const auto best = std::find_if(points.begin(), points.end(), [](const CanvasPoint& p) { return p.filled; });
    ASSERT_NE(best, points.end());
    EXPECT_EQ(lineOf(k.bestLabel), static_cast<int>(std::floor(best->y / h)) - 1);
    EXPECT_EQ(lineOf("Sep 2025"), 36) << "no month under the axis";
    EXPECT_EQ(lineOf("Jan 2026"), 36);
  }
}

TEST_F(SeasonTest, ALongSeasonScrollsAndShowsBothPages) {
  // Fifteen more histories in 2027, each with athlete 3 in test 0 (split 3 = the day).
  for (int day = 1; day <= 15; ++day) {
    char name[64];
    std::snprintf(name, sizeof name, "Sprinters_01-%02d-2027_10_00_AM_.txt", day);
    c.PutHistory(name, {{1, 3, 0, 4, 0, 1,
                         {std::to_string(10 + day) + ".000", "1.000", "2.000", std::to_string(day) + ".000"}}});
  }
  AskForSeason("3", "0");
  // The latest page, as every table opens: rows 4..15 of 15.
  EXPECT_EQ(At(3, 1), "01-04-2027");
  EXPECT_EQ(At(14, 1), "01-15-2027");
  EXPECT_EQ(At(14, 48), "25.000");
  EXPECT_FALSE(At(15, 1)) << "a 13th row drawn into the chart";
  c.ScrollTo(0);
  EXPECT_EQ(At(3, 1), "01-01-2027");
  EXPECT_EQ(At(14, 1), "01-12-2027");
  // The split page: splits 3 to 8 where the value, change and mark were.
  c.Press(c.form.Command_Split);
  EXPECT_EQ(At(1, 37), "SPLIT3");
  EXPECT_EQ(At(3, 37), "1.000");
  EXPECT_EQ(At(1, 67), "SPLIT5");
  EXPECT_FALSE(At(1, 84)) << "BEST on the split page";
  c.Press(c.form.Command_Finish);
  EXPECT_EQ(At(1, 58), "CHANGE");
  EXPECT_TRUE(c.Lit(c.form.Command_Season));
}

TEST_F(SeasonTest, SeasonIsAModeLikeTheOthers) {
  // Over the start list (where Enter stores athletes) the button brings the results.
  c.Press(c.form.Command_StartList);
  c.Press(c.form.Command_Season);
  EXPECT_FALSE(c.Lit(c.form.Command_StartList));
  EXPECT_TRUE(c.Lit(c.form.Command_Season));
  EXPECT_EQ(c.EntryCaptions(), (std::vector<std::string>{"Athlete #", "Test ID #", "", "", "", ""}));

  // Nothing typed, or a number out of range: nothing happens.
  const auto results = c.CanvasLines();
  for (auto [athlete, test] : std::vector<std::pair<std::string, std::string>>{{"", "1"}, {"7", ""}, {"200", "1"}, {"7", "10"}}) {
    c.Type(c.form.Text_Athlete, athlete);
    c.Type(c.form.Text_Name, test);
    c.Press(c.form.Command_Enter);
    EXPECT_EQ(c.CanvasLines(), results) << athlete << " " << test;
  }

  AskForSeason("7", "1");
  // No line of the season can be picked or deleted.
  c.ClickCanvasLine(4);
  EXPECT_TRUE(c.Marks().empty());
  c.ClearBoxes();
  c.PressDelete(c.form.Picture1);
  EXPECT_EQ(c.Messages(), std::vector<std::string>{kNoLineSelectedMessage});

  // Every way out of it, each leaving the button unlit and the results (or the start list) on screen.
  const std::pair<const char*, Control Form1::*> exits[] = {{"Season again", &Form1::Command_Season},
                                                            {"Test Zozezov", &Form1::Command_TestZozezov},
                                                            {"Start List", &Form1::Command_StartList},
                                                            {"Get Memory", &Form1::GetMemory}};
  for (const auto& [what, button] : exits) {
    SCOPED_TRACE(what);
    if (c.Lit(c.form.Command_StartList)) c.Press(c.form.Command_TestZozezov);
    AskForSeason("7", "1");
    ASSERT_TRUE(SeasonOnScreen());
    c.Press(c.form.*button);
    EXPECT_FALSE(c.Lit(c.form.Command_Season));
    EXPECT_FALSE(SeasonOnScreen()) << "the season or its chart is still drawn";
  }
}

TEST_F(SeasonTest, WithoutAGroupThereIsNoSeason) {
  c.PickGroup("New Group");
  c.ClearBoxes();
  c.Press(c.form.Command_Season);
  EXPECT_EQ(c.Messages(), std::vector<std::string>{kGroupNameMissingMessage});
  EXPECT_FALSE(c.Lit(c.form.Command_Season));
}

}  // namespace
}  // namespace rc::test
