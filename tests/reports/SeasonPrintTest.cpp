// The season on paper through the printer: the table with every row (not
// only the page on screen) and the chart below it, better up.
#include <gtest/gtest.h>

#include <algorithm>

#include "reports/PaperLayout.h"
#include "support/SeasonFixture.h"
#include "support/TestForm.h"

namespace rc::test {
namespace {

std::string TextAtMm(const std::vector<PrintedText>& line, double mm) {
  for (const PrintedText& text : line) {
    if (text.mm == mm) return text.text;
  }
  return "";
}

TEST(SeasonPrint, TableThenChartOnTheSamePaper) {
  TestForm t;
  WriteSeasonFixture(t.folder.Path());
  Form1& form = t.Load();
  ShowSeasonOf(form, "7", "1");
  form.VScroll1.SetValue(0);
  t.clock.now = {2026, 12, 5, 14, 7, 33};
  form.PrintC_Click();

  ASSERT_EQ(t.printer.finished, 1);
  const auto& lines = t.printer.documents.back();
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(TextAtMm(lines[5], 20), "Group  =  Sprinters.txt");
  EXPECT_EQ(TextAtMm(lines[6], 20), "Date  =  12-05-2026");
  EXPECT_EQ(TextAtMm(lines[7], 20), "Season  ATH # 7 Kim Doe    TEST ID 1 Shuttle run");
  auto headings = std::find_if(lines.begin(), lines.end(), [](const auto& line) { return TextAtMm(line, 20) == "DATE"; });
  ASSERT_NE(headings, lines.end());
  EXPECT_EQ(TextAtMm(*headings, 105), "FINISH");
  EXPECT_EQ(TextAtMm(*headings, 120), "CHANGE");
  EXPECT_EQ(TextAtMm(*headings, 134), "%");
  EXPECT_EQ(TextAtMm(*headings, 147), "TREND");
  // Every row of the season, in its order, with the value, change and mark.
  auto row = headings + 2;
  for (const SeasonLine& want : kAthlete7Test1) {
    ASSERT_NE(row, lines.end());
    EXPECT_EQ(TextAtMm(*row, 20), want.date);
    EXPECT_EQ(TextAtMm(*row, 42), want.history);
    EXPECT_EQ(TextAtMm(*row, 105), want.value);
    EXPECT_EQ(TextAtMm(*row, 120), want.change);
    EXPECT_EQ(TextAtMm(*row, 134), want.percent);
    EXPECT_EQ(TextAtMm(*row, 147), want.trend);
    EXPECT_EQ(TextAtMm(*row, 160), want.best ? "BEST" : "");
    ++row;
  }

  // The chart comes after the last line of the table, in millimetres on the page.
  ASSERT_EQ(t.printer.figures.size(), 1u);
  const auto& printed = t.printer.figures[0];
  EXPECT_EQ(printed.afterLines, lines.size());
  const Figure& chart = printed.figure;
  EXPECT_EQ(chart.x, 20.0);
  EXPECT_LE(chart.x + chart.width, 200.0);
  std::vector<const SeasonLine*> measured;
  for (const SeasonLine& line : kAthlete7Test1) {
    if (line.measured) measured.push_back(&line);
  }
  ASSERT_EQ(chart.points.size(), measured.size());
  for (size_t i = 0; i < chart.points.size(); ++i) {
    const FigurePoint& p = chart.points[i];
    EXPECT_GE(p.x, 0);
    EXPECT_LE(p.x, chart.width);
    EXPECT_GE(p.y, 0);
    EXPECT_LE(p.y, chart.height);
    EXPECT_EQ(p.filled, measured[i]->best);
    if (i > 0) {
      EXPECT_GT(p.x, chart.points[i - 1].x);
    }
  }
  // Fastest highest: 11.950 (points 3 and 4) above 12.500 (point 0).
  EXPECT_LT(chart.points[3].y, chart.points[0].y);
  EXPECT_EQ(chart.points[3].y, chart.points[4].y);
  auto labelled = [&](const std::string& text) {
    return std::any_of(chart.texts.begin(), chart.texts.end(), [&](const FigureText& t) { return t.text == text; });
  };
  EXPECT_TRUE(labelled("TIME IN SECONDS, FASTER UP"));
  EXPECT_TRUE(labelled("BEST 12-31-2025"));
  EXPECT_TRUE(labelled("GROUP AVERAGE"));
  EXPECT_TRUE(labelled("Sep 2025"));
  EXPECT_TRUE(labelled("Jan 2026"));
  // The group's average, lighter, as on the screen.
  EXPECT_TRUE(std::any_of(chart.lines.begin(), chart.lines.end(), [](const FigureLine& l) { return l.light; }));
}

}  // namespace
}  // namespace rc::test

namespace rc::test {
namespace {

// A drawing goes on paper whole: on the next page when it does not fit the
// rest of this one, the lines after it below it; its width counts for the
// orientation like a line's.
TEST(PaperLayout, ADrawingStaysWholeOnOnePageAndTheLinesGoOnBelowIt) {
  std::vector<std::vector<PrintPiece>> lines;
  for (int n = 1; n <= 60; ++n) lines.push_back({{0, "line " + std::to_string(n)}});
  Figure figure;
  figure.x = 20;
  figure.width = 150;
  figure.height = 80;
  figure.lines = {{0, 0, 150, 80}};
  figure.points = {{75, 40, true}};
  figure.texts = {{0, 0, "TITLE"}};
  const auto width = [](const std::string& text, double) { return 2.0 * static_cast<double>(text.size()); };
  const double pitch = PrintedLinePitchMm(10);

  const PaperDocument paper = LayOutPaper(lines, 10, width, {{50, figure}});
  ASSERT_EQ(paper.pages.size(), 2u);
  EXPECT_FALSE(paper.landscape);
  EXPECT_TRUE(paper.pages[0].lines.empty() && paper.pages[0].points.empty());
  EXPECT_EQ(paper.pages[0].texts.back().text, "line 50");
  const PaperPage& second = paper.pages[1];
  ASSERT_EQ(second.lines.size(), 1u);
  EXPECT_DOUBLE_EQ(second.lines[0].x1Mm, kPageMarginMm + 20);
  EXPECT_DOUBLE_EQ(second.lines[0].y1Mm, kPageMarginMm);
  EXPECT_DOUBLE_EQ(second.lines[0].x2Mm, kPageMarginMm + 170);
  EXPECT_DOUBLE_EQ(second.lines[0].y2Mm, kPageMarginMm + 80);
  ASSERT_EQ(second.points.size(), 1u);
  EXPECT_TRUE(second.points[0].filled);
  EXPECT_EQ(second.texts[0].text, "TITLE");
  EXPECT_DOUBLE_EQ(second.texts[0].yMm, kPageMarginMm);
  EXPECT_EQ(second.texts[1].text, "line 51");
  EXPECT_DOUBLE_EQ(second.texts[1].yMm, kPageMarginMm + 80);
  EXPECT_DOUBLE_EQ(second.texts[2].yMm, kPageMarginMm + 80 + pitch);

  // Where it fits, it follows the lines on the same page; a drawing wider
  // than the upright page turns the paper.
  EXPECT_EQ(LayOutPaper(lines, 10, width, {{5, figure}}).pages.size(), 2u);
  EXPECT_EQ(LayOutPaper(lines, 10, width, {{5, figure}}).pages[0].lines.size(), 1u);
  figure.width = 200;
  EXPECT_TRUE(LayOutPaper(lines, 10, width, {{5, figure}}).landscape);
}

}  // namespace
}  // namespace rc::test
