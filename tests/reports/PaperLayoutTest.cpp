// Printed pages: a drawing stays whole on one page.
#include <gtest/gtest.h>

#include "reports/PaperLayout.h"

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
