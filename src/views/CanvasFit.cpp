#include "views/CanvasFit.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace rc {
namespace {

constexpr double kBasePoints = 8.0;
constexpr int kTableColumns = 120;     // the result table's last column ends before 120
constexpr int kLongLineColumns = 110;  // the longest instruction line has 109 characters
constexpr int kPageLines = 37;         // the start list's page

}  // namespace

CanvasFit::CanvasFit(Measure measure, CanvasUnits units)
    : measure_(std::move(measure)),
      units_(units),
      insideWidth_((kCanvasWidthTwips - 2 * kCanvasBorderTwips) * units.perTwip),
      insideHeight_((kCanvasHeightTwips - 2 * kCanvasBorderTwips) * units.perTwip) {}

bool CanvasFit::Fits(int size, int columns) {
  const CanvasFaceMeasure m = measure_(size);
  return m.charWidth * columns <= insideWidth_ && m.height * kPageLines <= insideHeight_;
}

int CanvasFit::BaseSize() {
  if (base_ == 0) {
    int size = units_.largest;
    while (size > units_.smallest && !Fits(size, kTableColumns)) size -= units_.step;
    base_ = size;
  }
  return base_;
}

const CanvasFontSize& CanvasFit::At(double points) {
  auto found = chosen_.find(points);
  if (found != chosen_.end()) return found->second;
  const int base = BaseSize();
  const double steps = std::round(base / static_cast<double>(units_.step) * points / kBasePoints);
  int size = std::max(units_.smallest, static_cast<int>(steps) * units_.step);
  while (size > base && !Fits(size, kLongLineColumns)) size -= units_.step;
  const CanvasFaceMeasure m = measure_(size);
  // At the base size the 37 lines share the whole height, the pitch rounded
  // down a little (to a hundredth of a step) so that they never add up past
  // it; other sizes in proportion, never tighter than the face itself.
  const double hundredth = units_.step / 100.0;
  const double fullPage = std::floor(insideHeight_ / kPageLines / hundredth) * hundredth;
  const double line = std::max(m.height, fullPage * size / base);
  return chosen_.emplace(points, CanvasFontSize{size, line, m.charWidth, (line - m.height) / 2 + m.ascent})
      .first->second;
}

}  // namespace rc
