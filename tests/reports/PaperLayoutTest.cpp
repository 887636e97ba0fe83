// The printed pages on the printer's own paper: every text and stroke of the
// widest reports inside the part of the sheet the printer prints on, on A4
// and US Letter, whatever strips along the edges the printer cannot reach;
// a drawing stays whole on one page.
#include <gtest/gtest.h>

#include <cmath>

#include "reports/PaperLayout.h"
#include "support/WideReports.h"

namespace rc::test {
namespace {

// League Mono Condensed's advance: 0.45 em, 1.5875 mm a character at 10 points.
double CondensedMono(const std::string& text, double points) {
  return static_cast<double>(text.size()) * 0.45 * points / 72.0 * 25.4;
}

struct Paper {
  const char* name;
  PaperSheet sheet;
};

PaperSheet WithStrips(PaperSheet sheet, double left, double top, double right, double bottom) {
  sheet.unprintableLeftMm = left;
  sheet.unprintableTopMm = top;
  sheet.unprintableRightMm = right;
  sheet.unprintableBottomMm = bottom;
  return sheet;
}

const Paper kPapers[] = {
    {"A4", A4Sheet()},
    {"US Letter", LetterSheet()},
    {"US Letter, a laser printer's 6.35 mm strips", WithStrips(LetterSheet(), 6.35, 6.35, 6.35, 6.35)},
    {"A4, an inkjet's wide bottom strip", WithStrips(A4Sheet(), 3.4, 3.0, 3.4, 12.7)},
    {"US Letter, a printer that cannot reach 14 mm on the left", WithStrips(LetterSheet(), 14, 5, 5, 5)},
};

struct Box {
  double left, top, right, bottom;
};

// The part of the page (as it stands, turned when landscape) the printer prints on.
Box PrintableArea(const PaperSheet& sheet, const PaperDocument& document) {
  const double strip = std::max({sheet.unprintableLeftMm, sheet.unprintableTopMm, sheet.unprintableRightMm,
                                 sheet.unprintableBottomMm});
  return {strip, strip, document.widthMm - strip, document.heightMm - strip};
}

void ExpectInside(const Box& area, double x1, double y1, double x2, double y2, const std::string& what) {
  constexpr double kSlack = 1e-9;
  EXPECT_GE(x1, area.left - kSlack) << what;
  EXPECT_GE(y1, area.top - kSlack) << what;
  EXPECT_LE(x2, area.right + kSlack) << what;
  EXPECT_LE(y2, area.bottom + kSlack) << what;
}

TEST(PaperLayout, EveryLineOfTheWidestReportsStaysInsideThePrintableAreaOfEachPaper) {
  const double pitch = PrintedLinePitchMm(10);
  for (const Paper& paper : kPapers) {
    for (const WideReport& report : WidestReports()) {
      SCOPED_TRACE(std::string(paper.name) + ", " + report.name);
      std::vector<std::vector<PrintPiece>> lines;
      for (const ReportLine& line : report.lines) {
        lines.emplace_back();
        for (const PlacedText& text : line) lines.back().push_back({text.mm, text.text});
      }
      std::vector<PrintedFigure> figures;
      if (report.figure) figures.push_back({lines.size(), *report.figure});
      const PaperDocument document = LayOutPaper(lines, 10, CondensedMono, figures, paper.sheet);

      // The paper itself, turned when a line needs the width.
      const double across = document.landscape ? paper.sheet.heightMm : paper.sheet.widthMm;
      EXPECT_DOUBLE_EQ(document.widthMm, across);
      EXPECT_DOUBLE_EQ(document.widthMm * document.heightMm, paper.sheet.widthMm * paper.sheet.heightMm);
      EXPECT_GE(document.marginMm, kPageMarginMm);

      const Box area = PrintableArea(paper.sheet, document);
      size_t texts = 0;
      for (const PaperPage& page : document.pages) {
        for (const PaperText& text : page.texts) {
          ++texts;
          ExpectInside(area, text.xMm, text.yMm, text.xMm + CondensedMono(text.text, text.points), text.yMm + pitch,
                       text.text);
          // Inside the page's margins too, so that it looks the same on every printer.
          EXPECT_LE(text.xMm + CondensedMono(text.text, text.points), document.widthMm - document.marginMm + 1e-9)
              << text.text;
        }
        for (const PaperLine& line : page.lines) {
          ExpectInside(area, std::min(line.x1Mm, line.x2Mm), std::min(line.y1Mm, line.y2Mm),
                       std::max(line.x1Mm, line.x2Mm), std::max(line.y1Mm, line.y2Mm), "a stroke of the chart");
        }
        for (const PaperPoint& point : page.points) {
          ExpectInside(area, point.xMm, point.yMm, point.xMm, point.yMm, "a point of the chart");
        }
      }
      EXPECT_GT(texts, report.lines.size() / 2);  // the report is there, not left out
    }
  }
}

// A Letter sheet is shorter and a little wider than A4: the same report
// breaks after fewer lines, so nothing runs off its foot.
TEST(PaperLayout, ALetterPageHoldsFewerLinesThanAnA4Page) {
  std::vector<std::vector<PrintPiece>> lines;
  for (int n = 1; n <= 200; ++n) lines.push_back({{0, "line " + std::to_string(n)}});
  const PaperDocument a4 = LayOutPaper(lines, 10, CondensedMono, {}, A4Sheet());
  const PaperDocument letter = LayOutPaper(lines, 10, CondensedMono, {}, LetterSheet());
  // 277 mm of printable height hold 65 lines; 259.4 mm hold 61.
  EXPECT_EQ(a4.pages[0].texts.size(), 65u);
  EXPECT_EQ(letter.pages[0].texts.size(), 61u);
  EXPECT_EQ(letter.pages.size(), 4u);
  EXPECT_DOUBLE_EQ(letter.widthMm, 215.9);
  EXPECT_DOUBLE_EQ(letter.heightMm, 279.4);

  // A printer that cannot print within 12 mm of the edge gets 12 mm margins.
  const PaperDocument wide = LayOutPaper(lines, 10, CondensedMono, {}, WithStrips(A4Sheet(), 4, 12, 4, 4));
  EXPECT_DOUBLE_EQ(wide.marginMm, 12);
  EXPECT_DOUBLE_EQ(wide.pages[0].texts[0].xMm, 12);
  EXPECT_DOUBLE_EQ(wide.pages[0].texts[0].yMm, 12);
}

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
