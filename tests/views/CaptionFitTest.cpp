// Captions laid out in their boxes, as both front ends draw them: wrapped at
// blanks, lines as tall as the letters, the size lowered until nothing sticks
// out of the box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "views/CaptionFit.h"

namespace rc::test {
namespace {

// A fixed-pitch face: each character 0.6 of the size wide; letters reaching
// `above` and `below` of the size around the baseline.
auto Face(double above, double below) {
  return [above, below](double size) {
    return CaptionFace{above * size, below * size,
                       [size](const std::string& text) { return 0.6 * size * static_cast<double>(text.size()); }};
  };
}

TEST(CaptionFit, ACaptionThatFitsKeepsItsSizeAndWrapsAtBlanks) {
  // "Zozezov History" in its 93 x 33 pixel label at 16 pixels: two lines.
  const CaptionLayout layout = FitCaption("Zozezov History", 93, 33, 16, Face(0.75, 0.2));
  EXPECT_TRUE(layout.fits);
  EXPECT_EQ(layout.size, 16);
  EXPECT_EQ(layout.lines, (std::vector<std::string>{"Zozezov", "History"}));
  EXPECT_EQ(layout.firstBaseline, 12);  // the ink's 12 pixels above it, whole
  EXPECT_EQ(layout.lineHeight, 17);     // 15.2 pixels of ink, whole, and one between lines
  EXPECT_NEAR(layout.inkBottom, 12 + 17 + 3.2, 1e-9);
  EXPECT_NEAR(layout.widest, 7 * 9.6, 1e-9);
}

TEST(CaptionFit, TheSizeComesDownUntilNothingIsCut) {
  struct Case {
    const char* what;
    std::string text;
    double width, height;
    double below;
    bool wrap;
    size_t lines;
  } cases[] = {
      {"the descenders of a second line", "Zozezov History", 93, 33, 0.3, true, 2},
      {"a word wider than its label", "Weight", 50, 17, 0.2, true, 1},
      {"descenders of one line", "Height", 93, 15, 0.25, true, 1},
      {"a button's one line", "Finish Split 1-2", 120, 33, 0.2, false, 1},
  };
  for (const Case& c : cases) {
    const auto face = Face(0.75, c.below);
    const CaptionLayout asked = FitCaption(c.text, c.width, c.height, 16, [&](double) { return face(16); }, c.wrap);
    EXPECT_FALSE(asked.fits) << c.what << ": the case must overflow at the size asked";
    const CaptionLayout layout = FitCaption(c.text, c.width, c.height, 16, face, c.wrap);
    EXPECT_TRUE(layout.fits) << c.what;
    EXPECT_LT(layout.size, 16) << c.what;
    EXPECT_GT(layout.size, 8) << c.what;
    EXPECT_EQ(layout.lines.size(), c.lines) << c.what;
    EXPECT_GE(layout.inkTop, 0) << c.what;
    EXPECT_LE(layout.inkBottom, c.height) << c.what;
    EXPECT_LE(layout.widest, c.width) << c.what;
  }
}

TEST(CaptionFit, ABoxTooSmallForAnySizeSaysSoAtTheSmallestSizeTried) {
  const CaptionLayout layout = FitCaption("Athlete Information", 40, 4, 20, Face(0.75, 0.2));
  EXPECT_FALSE(layout.fits);
  EXPECT_GE(layout.size, 10);
  EXPECT_LT(layout.size, 10.6);
}

TEST(CaptionFit, WrappingKeepsLineBreaksAndPutsALongWordAlone) {
  const auto width = [](const std::string& text) { return static_cast<double>(text.size()); };
  struct Case {
    std::string text;
    double width;
    std::vector<std::string> lines;
  } cases[] = {
      {"USB Not Found ", 20, {"USB Not Found "}},
      {"Athlete Information", 10, {"Athlete", "Information"}},
      {"ID 0", 2, {"ID", "0"}},
      {"a Unbreakableword b", 5, {"a", "Unbreakableword", "b"}},
      {"one\ntwo three", 20, {"one", "two three"}},
      {"", 10, {""}},
  };
  for (const Case& c : cases) EXPECT_EQ(WrapCaption(c.text, c.width, width), c.lines) << c.text;
}

}  // namespace
}  // namespace rc::test
