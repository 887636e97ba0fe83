// The canvas font both front ends draw with: the largest size at which the
// widest screen fits, the others in proportion, and where the lines stand.
#include <gtest/gtest.h>

#include "views/CanvasFit.h"

namespace rc::test {
namespace {

// A face whose columns are half its size and whose letters are as tall as it.
CanvasFaceMeasure HalfWide(int size) { return {0.8 * size, 1.0 * size, 0.5 * size}; }

// Pixels at 96 dots per inch: the canvas's inside is 605 x 485 of them.
constexpr CanvasUnits kPixels{1.0 / 15, 1, 6, 24};
// Twips, a size step being a pixel's 15 of them.
constexpr CanvasUnits kTwips{1.0, 15, 90, 360};

TEST(CanvasFit, EightPointsIsTheLargestSizeAtWhichTheTableFits) {
  CanvasFit fit(HalfWide, kPixels);
  // 120 columns of 5 pixels fill 600 of the 605; 11 pixels would need 660.
  EXPECT_EQ(fit.BaseSize(), 10);
  const CanvasFontSize& eight = fit.At(8);
  EXPECT_EQ(eight.size, 10);
  EXPECT_DOUBLE_EQ(eight.charWidth, 5.0);
  // The 37 lines share the height, rounded down to a hundredth of a pixel.
  EXPECT_NEAR(eight.line, 13.10, 1e-9);
  EXPECT_LE(37 * eight.line, 485.0);
  // The letters stand in the middle of their line.
  EXPECT_NEAR(eight.baseline, (13.10 - 10) / 2 + 8, 1e-9);
}

TEST(CanvasFit, LargerSizesGrowAsFarAsALongLineFits) {
  CanvasFit fit(HalfWide, kPixels);
  // 10 points asks for 12.5 pixels; 110 columns fit up to 11 (605 pixels).
  const CanvasFontSize& ten = fit.At(10);
  EXPECT_EQ(ten.size, 11);
  EXPECT_NEAR(ten.line, 13.10 * 11 / 10, 1e-9);
  // Smaller sizes are taken as asked, down to the smallest.
  EXPECT_EQ(fit.At(6).size, 8);  // 7.5 pixels, rounded
  EXPECT_EQ(fit.At(1).size, 6);
  // A line is never tighter than the face.
  EXPECT_GE(fit.At(6).line, 8.0);
}

TEST(CanvasFit, TheSameInTwipsAsInPixels) {
  CanvasFit pixels(HalfWide, kPixels);
  CanvasFit twips(HalfWide, kTwips);
  for (double points : {8.0, 10.0, 6.0}) {
    EXPECT_EQ(twips.At(points).size, 15 * pixels.At(points).size) << points;
    EXPECT_NEAR(twips.At(points).line, 15 * pixels.At(points).line, 0.2) << points;
  }
  EXPECT_LE(37 * twips.At(8).line, 7335 - 2 * 30);
}

TEST(CanvasFit, AFaceTooLargeForTheCanvasGetsTheSmallestSize) {
  CanvasFit fit([](int size) { return CanvasFaceMeasure{size * 4.0, size * 5.0, size * 3.0}; }, kPixels);
  EXPECT_EQ(fit.BaseSize(), 6);
  EXPECT_EQ(fit.At(8).size, 6);
}

TEST(CanvasFit, TallLettersDecideWhereColumnsDoNot) {
  // Narrow but tall: 37 lines of 1.5 times the size fit 485 pixels up to 8.
  CanvasFit fit([](int size) { return CanvasFaceMeasure{1.2 * size, 1.5 * size, 0.3 * size}; }, kPixels);
  EXPECT_EQ(fit.BaseSize(), 8);
}

}  // namespace
}  // namespace rc::test
