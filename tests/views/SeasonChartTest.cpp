// The season's chart, laid out as on the canvas (twips), read as drawn: the
// time axis proportional to date and time of day, the value axis padded from
// a round value, the best labelled, the group's average as a lighter line;
// and the change column's verdict for each kind of test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "views/SeasonChart.h"

namespace rc::test {
namespace {

constexpr double kPixel = 15;  // twips
constexpr double kLine = 240, kColumn = 105;
constexpr int kAthlete = 7, kTest = 1;

RowValues Result(int athlete, int kind, int32_t value) {
  RowValues row;
  row.keys = {1, static_cast<int16_t>(athlete), 0, 1, kTest, static_cast<int16_t>(kind)};
  row.values[0] = value;
  return row;
}

SeasonHistory History(const LocalDateTime& when, std::vector<RowValues> rows) {
  return {"h" + std::to_string(when.month) + "-" + std::to_string(when.day) + "-" + std::to_string(when.hour), when,
          std::move(rows)};
}

Figure Chart(const Season& season) { return SeasonChart(season, 118 * kColumn, 21 * kLine, kLine, kColumn); }

std::vector<FigureLine> LightLines(const Figure& figure, bool light) {
  std::vector<FigureLine> lines;
  std::copy_if(figure.lines.begin(), figure.lines.end(), std::back_inserter(lines),
               [&](const FigureLine& l) { return l.light == light; });
  return lines;
}

TEST(SeasonChart, TheTimeAxisIsProportionalToDateAndTimeOfDay) {
  // Two weeks, then six weeks, then two uploads on one day, 9:05 and 14:45.
  const std::vector<SeasonHistory> histories = {
      History({2026, 1, 5, 16, 0, 0}, {Result(kAthlete, 1, 12500)}),
      History({2026, 1, 19, 16, 0, 0}, {Result(kAthlete, 1, 12400)}),
      History({2026, 3, 2, 16, 0, 0}, {Result(kAthlete, 1, 12300)}),
      History({2026, 3, 9, 9, 5, 0}, {Result(kAthlete, 1, 12200)}),
      History({2026, 3, 9, 14, 45, 0}, {Result(kAthlete, 1, 12100)}),
  };
  const Figure chart = Chart(MakeSeason(histories, kAthlete, kTest));
  ASSERT_EQ(chart.points.size(), 5u);
  const auto& p = chart.points;
  const double twoWeeks = p[1].x - p[0].x, sixWeeks = p[2].x - p[1].x, oneWeek = p[3].x - p[2].x;
  EXPECT_GT(twoWeeks, 10 * kPixel);
  EXPECT_NEAR(sixWeeks, 3 * twoWeeks, kPixel);
  EXPECT_NEAR(oneWeek, twoWeeks / 2 - (16 - 9 - 5 / 60.0) / 24 * twoWeeks / 14, kPixel);
  // One day: apart by the 5 h 40 min between them.
  EXPECT_NEAR(p[4].x - p[3].x, (5 + 40 / 60.0) / 24 * twoWeeks / 14, kPixel);
  EXPECT_GT(p[4].x - p[3].x, kPixel);

  // Month ticks at the first days, labelled where they fit: February lies
  // 27 days after January 5th at 16:00 less 16 hours.
  const auto feb = std::find_if(chart.texts.begin(), chart.texts.end(), [](const FigureText& t) { return t.text == "Feb 2026"; });
  ASSERT_NE(feb, chart.texts.end());
  const double februaryX = p[0].x + (26 + 8 / 24.0) / 14 * twoWeeks;
  EXPECT_NEAR(feb->x, februaryX, kColumn / 2) << "the label starts at its tick, on the canvas's columns";
  EXPECT_TRUE(std::any_of(chart.lines.begin(), chart.lines.end(), [&](const FigureLine& l) {
    return l.x1 == l.x2 && std::fabs(l.x1 - februaryX) < kPixel && l.y2 > l.y1;
  })) << "no tick at February 1st";
}

TEST(SeasonChart, TheValueAxisIsPaddedFromARoundValueAndBetterIsUp) {
  struct Case {
    int kind;
    std::vector<int32_t> values;
    std::vector<std::string> ticks;  // top to bottom
  } cases[] = {
      // Times: 11.95 .. 12.50, a 5 % spread, on ticks 0.2 apart; faster up.
      {1, {12500, 12100, 11950}, {"11.8", "12.0", "12.2", "12.4", "12.6"}},
      // Amounts: whole steps, higher up.
      {8, {405, 440, 425}, {"450", "440", "430", "420", "410", "400", "390"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    std::vector<SeasonHistory> histories;
    for (size_t i = 0; i < c.values.size(); ++i) {
      histories.push_back(History({2026, 4, static_cast<int>(1 + 7 * i), 10, 0, 0}, {Result(kAthlete, c.kind, c.values[i])}));
    }
    const Figure chart = Chart(MakeSeason(histories, kAthlete, kTest));
    // The value labels stand left of the axis (column 11 and before), top to bottom.
    std::vector<const FigureText*> labels;
    for (const FigureText& t : chart.texts) {
      if (t.x < 11 * kColumn && t.y > 0) labels.push_back(&t);
    }
    std::sort(labels.begin(), labels.end(), [](auto* a, auto* b) { return a->y < b->y; });
    std::vector<std::string> shown;
    for (const FigureText* t : labels) shown.push_back(t->text);
    EXPECT_EQ(shown, c.ticks);
    // Evenly spaced, each on a line of the canvas; every point inside the labelled range.
    for (size_t i = 1; i < labels.size(); ++i) {
      EXPECT_DOUBLE_EQ(labels[i]->y - labels[i - 1]->y, labels[1]->y - labels[0]->y);
      EXPECT_DOUBLE_EQ(std::fmod(labels[i]->y, kLine), 0);
    }
    const double top = labels.front()->y + kLine / 2, bottom = labels.back()->y + kLine / 2;
    const double span = std::stod(c.ticks.back()) - std::stod(c.ticks.front());
    for (size_t i = 0; i < c.values.size(); ++i) {
      const double value = c.values[i] / (c.kind == 8 ? 1.0 : 1000.0);
      const double expectedY = top + (value - std::stod(c.ticks.front())) / span * (bottom - top);
      EXPECT_NEAR(chart.points[i].y, expectedY, kPixel / 100);
      EXPECT_GT(chart.points[i].y, top);
      EXPECT_LT(chart.points[i].y, bottom);
    }
    // The best is filled and its date stands on the line above it.
    const auto best = std::find_if(chart.points.begin(), chart.points.end(), [](const FigurePoint& p) { return p.filled; });
    ASSERT_NE(best, chart.points.end());
    const std::string date = c.kind == 8 ? "BEST 04-08-2026" : "BEST 04-15-2026";
    const auto label = std::find_if(chart.texts.begin(), chart.texts.end(), [&](const FigureText& t) { return t.text == date; });
    ASSERT_NE(label, chart.texts.end());
    EXPECT_EQ(label->y, (std::floor(best->y / kLine) - 1) * kLine);
    EXPECT_LE(label->x, best->x);
    EXPECT_GE(label->x + static_cast<double>(date.size()) * kColumn, best->x);
  }
}

TEST(SeasonChart, TheGroupsAverageIsALighterLineAtEachHistory) {
  // Athlete 3's results pull the average away from athlete 7's; a score
  // typed under the timed test counts for neither; the last history has
  // only athlete 3, the second none of the test at all.
  const std::vector<SeasonHistory> histories = {
      History({2026, 1, 5, 16, 0, 0}, {Result(kAthlete, 1, 12000), Result(3, 1, 13000), Result(4, 8, 40)}),
      History({2026, 1, 12, 16, 0, 0}, {}),
      History({2026, 1, 19, 16, 0, 0}, {Result(kAthlete, 1, 13000), Result(3, 1, 12000), Result(5, 3, 12500)}),
      History({2026, 2, 2, 16, 0, 0}, {Result(kAthlete, 1, 12000)}),
      History({2026, 2, 16, 16, 0, 0}, {Result(3, 1, 14000)}),
  };
  const Season season = MakeSeason(histories, kAthlete, kTest);
  ASSERT_EQ(season.averages.size(), 4u);
  EXPECT_DOUBLE_EQ(season.averages[0].value, 12.5);
  EXPECT_EQ(season.averages[1].results, 3);
  EXPECT_DOUBLE_EQ(season.averages[1].value, 12.5);
  EXPECT_DOUBLE_EQ(season.averages[3].value, 14.0);

  const Figure chart = Chart(season);
  ASSERT_EQ(chart.points.size(), 3u);
  const auto& p = chart.points;
  const double y12 = p[0].y, y13 = p[1].y, middle = (y12 + y13) / 2;
  ASSERT_LT(y12, y13) << "faster is up";
  // The average's line joins the four histories in order, through their
  // places in time, and none of the athlete's own lines is light.
  const std::vector<FigureLine> light = LightLines(chart, true);
  auto joined = [&](double x1, double y1, double x2, double y2) {
    return std::any_of(light.begin(), light.end(), [&](const FigureLine& l) {
      return std::fabs(l.x1 - x1) < 1e-6 && std::fabs(l.y1 - y1) < 1e-6 && std::fabs(l.x2 - x2) < 1e-6 &&
             std::fabs(l.y2 - y2) < 1e-6;
    });
  };
  EXPECT_TRUE(joined(p[0].x, middle, p[1].x, middle));
  EXPECT_TRUE(joined(p[1].x, middle, p[2].x, y12));
  const double fourWeeksLater = p[2].x + (p[2].x - p[1].x);  // Feb 16 is two weeks after Feb 2, as Feb 2 after Jan 19
  const double y14 = y12 + 2 * (y13 - y12);
  EXPECT_TRUE(joined(p[2].x, y12, fourWeeksLater, y14));
  for (size_t i = 1; i < p.size(); ++i) {
    const std::vector<FigureLine> dark = LightLines(chart, false);
    EXPECT_TRUE(std::any_of(dark.begin(), dark.end(), [&](const FigureLine& l) {
      return l.x1 == p[i - 1].x && l.y1 == p[i - 1].y && l.x2 == p[i].x && l.y2 == p[i].y;
    })) << "the athlete's line from point " << i - 1;
  }
  EXPECT_TRUE(std::any_of(chart.texts.begin(), chart.texts.end(), [](const FigureText& t) { return t.text == "GROUP AVERAGE"; }));
  // Without averages (a season of no results) there is nothing to draw.
  EXPECT_TRUE(Chart(MakeSeason(histories, 99, kTest)).lines.empty());
}

TEST(SeasonRows, TheChangeIsBetterOrWorseForTheKindOfTest) {
  struct Case {
    int kind;
    int32_t before, after;
    std::string change, percent;
    Trend trend;
  } cases[] = {
      {1, 12000, 11700, "-0.300", "-2.5%", Trend::Better},  // a faster time
      {1, 12000, 12600, "+0.600", "+5.0%", Trend::Worse},
      {8, 40, 42, "+2", "+5.0%", Trend::Better},  // a higher amount
      {2, 40, 30, "-10", "-25.0%", Trend::Worse},
      {8, 40, 40, "0", "0.0%", Trend::Same},
      // Each percent stays inside its seven characters.
      {8, 40, 480, "+440", "+1100%", Trend::Better},
      {8, 2, 250, "+248", ">+9999%", Trend::Better},
      // And each change inside its nine.
      {1, 139000000, 9423, "-138990.6", "-100.0%", Trend::Better},
      {1, 1390000000, 9423, "-1389991", "-100.0%", Trend::Better},
      {8, 1, 2000000000, ">+9999999", ">+9999%", Trend::Better},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    const Season season = MakeSeason({History({2026, 1, 5, 16, 0, 0}, {Result(kAthlete, c.kind, c.before)}),
                                      History({2026, 1, 6, 16, 0, 0}, {Result(kAthlete, c.kind, c.after)})},
                                     kAthlete, kTest);
    ASSERT_EQ(season.rows.size(), 2u);
    EXPECT_EQ(season.rows[0].trend, Trend::None);
    EXPECT_EQ(season.rows[1].change, c.change);
    EXPECT_EQ(season.rows[1].changePercent, c.percent);
    EXPECT_EQ(season.rows[1].trend, c.trend);
    EXPECT_DOUBLE_EQ(*season.rows[1].changeFraction, static_cast<double>(c.after - c.before) / c.before);
    EXPECT_LE(season.rows[1].changePercent.size(), 7u);
    EXPECT_LE(season.rows[1].change.size(), 9u);
  }
}

}  // namespace
}  // namespace rc::test
