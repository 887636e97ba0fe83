// The season on screen: one athlete's results in one test across the
// group's histories, as a table and a chart, read from a fixture season on
// disk. It writes and binds nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "support/Canvas.h"
#include "support/SeasonFixture.h"
#include "support/TestForm.h"
#include "window/support/DiskState.h"

namespace rc::test {
namespace {

namespace fs = std::filesystem;

class SeasonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteSeasonFixture(t.folder.Path());
    t.Load();
    ChooseGroup("Sprinters.txt");
    PickHistory("Sprinters_12-31-2025_11_59_PM_.txt");
  }
  Form1& form() { return t.form(); }
  void ChooseGroup(const std::string& name) {
    const auto& items = form().Combo1.Items();
    form().Combo1.SetListIndexFromView(static_cast<int>(std::find(items.begin(), items.end(), name) - items.begin()));
    form().Combo1_Click();
  }
  void PickHistory(const std::string& name) {
    const auto& items = form().Combo2.Items();
    form().Combo2.SetListIndexFromView(static_cast<int>(std::find(items.begin(), items.end(), name) - items.begin()));
    form().Combo2_Click();
  }
  void AskForSeason(const std::string& athlete, const std::string& test) {
    if (form().SeasonMode == 0) form().Command_Season_Click();
    form().Text_Athlete.SetTextFromView(athlete);
    form().Text_Name.SetTextFromView(test);
    form().Command_Enter_Click();
  }
  std::vector<CanvasPoint> Points() {
    std::vector<CanvasPoint> points;
    for (const CanvasItem& item : form().Picture1.Items()) {
      if (auto* point = std::get_if<CanvasPoint>(&item)) points.push_back(*point);
    }
    return points;
  }
  std::optional<std::string> At(int line, int column) { return TextAt(form().Picture1, t.metrics, line, column); }
  TestForm t;
};

TEST_F(SeasonTest, EveryResultOfTheGroupsHistoriesOldestFirstWithChangesAndTheBestAndNoFileTouched) {
  const auto diskBefore = DiskState(t.folder.Path());
  const FileBinding boundBefore = form().ResultsFile;
  ASSERT_EQ(boundBefore.name, "Sprinters_12-31-2025_11_59_PM_.txt");
  t.dialogs.messages.clear();

  AskForSeason("7", "1");

  // The unreadable history is named once and left out; nothing else is said.
  EXPECT_EQ(t.dialogs.messages,
            std::vector<std::string>{std::string("Left Out Of The Season, Cannot Be Read: ") + kUnreadableHistory});
  ASSERT_EQ(form().SeasonTable.rows.size(), kAthlete7Test1.size());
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
  EXPECT_EQ(At(0, 7), "7");
  EXPECT_EQ(At(0, 16), "Kim Doe");
  EXPECT_EQ(At(0, 48), "Shuttle run");
  EXPECT_EQ(At(1, 48), "FINISH");
  EXPECT_EQ(At(1, 58), "CHANGE");
  EXPECT_EQ(At(1, 68), "%");
  EXPECT_EQ(At(1, 76), "TREND");

  // Read only: no byte on disk changed, and the table still belongs to its history.
  EXPECT_EQ(DiskState(t.folder.Path()), diskBefore);
  EXPECT_EQ(form().ResultsFile.name, boundBefore.name);
  EXPECT_EQ(form().ResultsFile.bytes, boundBefore.bytes);
  EXPECT_EQ(form().Combo2.Text(), boundBefore.name);
  EXPECT_EQ(form().ViewMode, kSeasonView);
}

// Better is up for both kinds: the fastest time and the highest amount at the
// top, the points left to right in the order of the season, joined in that
// order, and the best filled and labelled with its date. (The scales
// themselves: views/SeasonChartTest.cpp.)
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
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("test ") + c.test);
    AskForSeason("7", c.test);
    std::vector<const SeasonLine*> measured;
    for (const SeasonLine& line : *c.season) {
      if (line.measured) measured.push_back(&line);
    }
    const std::vector<CanvasPoint> points = Points();
    ASSERT_EQ(points.size(), measured.size());
    const double h = form().Picture1.TextHeight("hi");
    for (size_t i = 0; i < points.size(); ++i) {
      EXPECT_GT(points[i].y, 16 * h) << "a point above the chart, on the table";
      EXPECT_LT(points[i].y, 37 * h) << "a point below the canvas";
      EXPECT_EQ(points[i].filled, measured[i]->best) << i;
      if (i > 0) {
        EXPECT_GE(points[i].x, points[i - 1].x) << i;
      }
      for (size_t j = 0; j < points.size(); ++j) {
        double a = std::stod(measured[i]->value), b = std::stod(measured[j]->value);
        bool iBetter = c.lowerIsBetter ? a < b : a > b;
        if (iBetter) {
          EXPECT_LT(points[i].y, points[j].y) << i << " is better than " << j;
        }
        if (a == b) {
          EXPECT_EQ(points[i].y, points[j].y);
        }
      }
    }
    // A line from each point to the next.
    for (size_t i = 1; i < points.size(); ++i) {
      const bool joined = std::any_of(form().Picture1.Items().begin(), form().Picture1.Items().end(), [&](const CanvasItem& item) {
        auto* line = std::get_if<CanvasLine>(&item);
        return line && line->x1 == points[i - 1].x && line->y1 == points[i - 1].y && line->x2 == points[i].x &&
               line->y2 == points[i].y;
      });
      EXPECT_TRUE(joined) << "no line from point " << i - 1 << " to " << i;
    }
    // The axes in the values' unit, round values from better (up) to worse;
    // the best point's date on the line above it; months along the bottom.
    const auto lines = CanvasLines(form().Picture1, t.metrics);
    auto lineOf = [&](const std::string& text) {
      for (size_t k = 16; k < lines.size(); ++k) {
        if (lines[k].find(text) != std::string::npos) return static_cast<int>(k);
      }
      return -1;
    };
    EXPECT_EQ(lineOf(c.axis), 16);
    EXPECT_EQ(lineOf("GROUP AVERAGE"), 16);
    ASSERT_GT(lineOf(c.topTick), 16);
    EXPECT_LT(lineOf(c.topTick), lineOf(c.bottomTick));
    const auto best = std::find_if(points.begin(), points.end(), [](const CanvasPoint& p) { return p.filled; });
    ASSERT_NE(best, points.end());
    EXPECT_EQ(lineOf(c.bestLabel), static_cast<int>(std::floor(best->y / h)) - 1);
    EXPECT_EQ(lineOf("Sep 2025"), 36) << "no month under the axis";
    EXPECT_EQ(lineOf("Jan 2026"), 36);
  }
}

TEST_F(SeasonTest, ALongSeasonScrollsAndShowsBothPages) {
  // Fifteen more histories in 2027, each with athlete 3 in test 0 (split 3 = seq).
  for (int day = 1; day <= 15; ++day) {
    char name[64];
    std::snprintf(name, sizeof name, "Sprinters_01-%02d-2027_10_00_AM_.txt", day);
    WriteBytes(t.folder.Path() / "TimerData" / name,
               StoredHistory(name, {{1, 3, 0, 4, 0, 1, {std::to_string(10 + day) + ".000", "1.000", "2.000",
                                                         std::to_string(day) + ".000"}}}));
  }
  AskForSeason("3", "0");
  ASSERT_EQ(form().SeasonTable.rows.size(), 15u);
  // The latest page, as every table opens.
  EXPECT_EQ(form().FirstVisibleRow, 4);
  EXPECT_EQ(form().LastVisibleRow, 15);
  EXPECT_EQ(At(3, 1), "01-04-2027");
  EXPECT_EQ(At(14, 48), "25.000");
  EXPECT_FALSE(At(15, 1)) << "a 13th row drawn into the chart";
  form().VScroll1.SetValue(0);
  EXPECT_EQ(At(3, 1), "01-01-2027");
  EXPECT_EQ(At(14, 1), "01-12-2027");
  // The split page: splits 3 to 8 where the value, change and mark were.
  form().Command_Split_Click();
  EXPECT_EQ(At(1, 37), "SPLIT3");
  EXPECT_EQ(At(3, 37), "1.000");
  EXPECT_EQ(At(1, 67), "SPLIT5");
  EXPECT_FALSE(At(1, 84)) << "BEST on the split page";
  form().Command_Finish_Click();
  EXPECT_EQ(At(1, 58), "CHANGE");
  EXPECT_EQ(form().ViewMode, kSeasonView);
}

TEST_F(SeasonTest, SeasonIsAModeLikeTheOthers) {
  // Over the start list (where Enter stores athletes) the button brings the results.
  form().Command_StartList_Click();
  form().Command_Season_Click();
  EXPECT_EQ(form().StartListShown, 0);
  EXPECT_EQ(form().SeasonMode, 1);
  EXPECT_EQ(form().Command_Season.BackColour(), ActiveButtonColour);
  std::vector<std::string> captions;
  for (Control* label : {&form().Label_Athlete, &form().Label_Name, &form().Label_Age, &form().Label_Height,
                         &form().Label_Weight, &form().Label_Misc}) {
    captions.push_back(label->Text());
  }
  EXPECT_EQ(captions, (std::vector<std::string>{"Athlete #", "Test ID #", "", "", "", ""}));

  // Nothing typed, or a number out of range: nothing happens.
  for (auto [athlete, test] : std::vector<std::pair<std::string, std::string>>{{"", "1"}, {"7", ""}, {"200", "1"}, {"7", "10"}}) {
    form().Text_Athlete.SetTextFromView(athlete);
    form().Text_Name.SetTextFromView(test);
    form().Command_Enter_Click();
    EXPECT_EQ(form().ViewMode, 0) << athlete << " " << test;
  }

  AskForSeason("7", "1");
  // No line of the season can be picked or deleted.
  form().Picture1_MouseDown(1, 0, 10, 4.2 * form().Picture1.TextHeight("hi"));
  EXPECT_FALSE(form().SelectionMarked());
  t.dialogs.messages.clear();
  form().Picture1_KeyUp(kKeyDelete, 0);
  EXPECT_EQ(t.dialogs.messages, std::vector<std::string>{"No Line Selected"});

  // Every way out of it, each leaving the button unlit and the results (or the start list) on screen.
  const std::vector<std::pair<const char*, void (Form1::*)()>> exits = {
      {"Season again", &Form1::Command_Season_Click}, {"Test Zozezov", &Form1::Command_TestZozezov_Click},
      {"Start List", &Form1::Command_StartList_Click}, {"Get Memory", &Form1::GetMemory_Click}};
  for (const auto& [what, handler] : exits) {
    SCOPED_TRACE(what);
    if (form().StartListShown == 1) form().Command_TestZozezov_Click();
    AskForSeason("7", "1");
    ASSERT_EQ(form().ViewMode, kSeasonView);
    (form().*handler)();
    EXPECT_EQ(form().SeasonMode, 0);
    EXPECT_EQ(form().Command_Season.BackColour(), Colour::ButtonFace());
    EXPECT_NE(form().ViewMode, kSeasonView) << "the season still counts as on screen";
    EXPECT_FALSE(std::any_of(form().Picture1.Items().begin(), form().Picture1.Items().end(),
                             [](const CanvasItem& item) { return std::holds_alternative<CanvasPoint>(item); }))
        << "the chart is still drawn";
  }
}

TEST_F(SeasonTest, WithoutAGroupThereIsNoSeason) {
  ChooseGroup("New Group");
  t.dialogs.messages.clear();
  form().Command_Season_Click();
  EXPECT_EQ(t.dialogs.messages, std::vector<std::string>{"Group Name Missing"});
  EXPECT_EQ(form().SeasonMode, 0);
  EXPECT_EQ(form().Command_Season.BackColour(), Colour::ButtonFace());
}

}  // namespace
}  // namespace rc::test
