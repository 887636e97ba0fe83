#include "reports/LineFit.h"

#include <gtest/gtest.h>

namespace rc {
namespace {

// A fixed-pitch face: 1.5 mm a character at 10 points, in proportion to the size.
double Mono(const std::string& text, double points) { return static_cast<double>(text.size()) * 1.5 * points / 10; }

std::vector<std::vector<PlacedPiece>> Fit(std::vector<PrintPiece> pieces, double printable = 100) {
  return FitPrintedLine(std::move(pieces), printable, 10, Mono);
}

// Every placed text ends before the next begins (by the gap) and inside the printable width.
void ExpectNoOverlap(const std::vector<PlacedPiece>& line, double printable) {
  for (size_t i = 0; i < line.size(); ++i) {
    const double end = line[i].mm + Mono(line[i].text, line[i].points);
    EXPECT_LE(end, printable + 1e-9) << line[i].text;
    if (i + 1 < line.size()) {
      EXPECT_LE(end, line[i + 1].mm - kColumnGapMm + 1e-9) << line[i].text;
    }
  }
}

TEST(LineFitTest, TextsThatFitStayAsTheyAreAndEmptyOnesAreLeftOut) {
  auto lines = Fit({{20, "12"}, {30, ""}, {50, "Lee Ray"}});
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_EQ(lines[0].size(), 2u);
  EXPECT_EQ(lines[0][0].text, "12");
  EXPECT_EQ(lines[0][0].points, 10);
  EXPECT_EQ(lines[0][1].mm, 50);
  EXPECT_EQ(lines[0][1].text, "Lee Ray");
}

TEST(LineFitTest, AWideNameIsCutWithAnEllipsisBeforeTheNextColumnEvenAnEmptyOne) {
  // 20 mm of room less the gap: 13 characters of 1.5 mm fit, so 12 and "…".
  for (const char* next : {"7", ""}) {
    auto lines = Fit({{10, "WWWWWWWWWWWWWWWWWWWW"}, {30, next}});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0][0].text, "WWWWWWWWWWWW\x85") << "next: '" << next << "'";
    EXPECT_EQ(lines[0][0].points, 10);
    ExpectNoOverlap(lines[0], 100);
  }
  // Blanks before the cut are not left standing in front of the "…".
  auto lines = Fit({{0, "Shuttle    run 5-10-5"}, {17, "x"}});
  EXPECT_EQ(lines[0][0].text, "Shuttle\x85");
}

TEST(LineFitTest, AWideNumberIsSetSmallerNeverCut) {
  struct Case {
    const char* text;
    double nextMm;
  };
  const Case cases[] = {{"-2147483.648", 15}, {"2147483647", 12}, {"-32768", 5}, {"0.845", 95}};
  for (const Case& c : cases) {
    auto lines = Fit({{0, c.text}, {c.nextMm, "x"}});
    ASSERT_FALSE(lines[0].empty());
    EXPECT_EQ(lines[0][0].text, c.text);
    const bool fitsAsItIs = Mono(c.text, 10) <= c.nextMm - kColumnGapMm;
    if (fitsAsItIs) {
      EXPECT_EQ(lines[0][0].points, 10) << c.text;
    } else {
      EXPECT_LT(lines[0][0].points, 10) << c.text;
      // As large as it can be: within a few per cent of the room.
      EXPECT_GT(Mono(c.text, lines[0][0].points), 0.95 * (c.nextMm - kColumnGapMm)) << c.text;
    }
    ExpectNoOverlap(lines[0], 100);
  }
}

TEST(LineFitTest, TheLastTextEndsAtThePrintableWidth) {
  auto lines = Fit({{90, "SPLIT2"}, {80, "Runner Number One"}}, 100);
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_EQ(lines[0].size(), 2u);
  EXPECT_EQ(lines[0][0].mm, 80);  // in order of place, whatever the order given
  EXPECT_EQ(lines[0][1].text, "SPLIT2");
  ExpectNoOverlap(lines[0], 100);
  auto number = Fit({{90, "123456.789"}, {0, "x"}}, 100);
  EXPECT_LT(number[0][1].points, 10);
  ExpectNoOverlap(number[0], 100);
}

TEST(LineFitTest, ALongOnlyTextWrapsAtBlanksAtItsPlace) {
  const std::string athlete = "Athlete #  =   12    Name  =  Kim Doe    Age  =  15";
  auto lines = Fit({{5, athlete}}, 35);  // room for 20 characters
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0][0].text, "Athlete #  =   12");
  EXPECT_EQ(lines[1][0].text, "Name  =  Kim Doe");
  EXPECT_EQ(lines[2][0].text, "Age  =  15");
  for (const auto& line : lines) {
    ASSERT_EQ(line.size(), 1u);
    EXPECT_EQ(line[0].mm, 5);
    ExpectNoOverlap(line, 35);
  }
  // A field's name goes on with its value: the break is at the gap before it.
  auto field = Fit({{0, "Age  =  14    Misc  =  abc"}}, 33);  // room for 22 characters
  ASSERT_EQ(field.size(), 2u);
  EXPECT_EQ(field[0][0].text, "Age  =  14");
  EXPECT_EQ(field[1][0].text, "Misc  =  abc");
  // A word wider than the page is cut where the page ends, and nothing is lost.
  const std::string word(30, 'M');
  auto cut = Fit({{0, word}}, 30);
  ASSERT_EQ(cut.size(), 2u);
  EXPECT_EQ(cut[0][0].text + cut[1][0].text, word);
  ExpectNoOverlap(cut[0], 30);
}

TEST(LineFitTest, NumberTexts) {
  for (const char* number : {"0", "12", "-3", "0.845", "-2147483.648", "214748364.7"}) {
    EXPECT_TRUE(IsNumberText(number)) << number;
  }
  for (const char* other : {"", "-", ".5", "5.", "1.2.3", "12b", " 12", "W", "1-2"}) {
    EXPECT_FALSE(IsNumberText(other)) << other;
  }
}

}  // namespace
}  // namespace rc
