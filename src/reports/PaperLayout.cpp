#include "reports/PaperLayout.h"

#include <algorithm>

namespace rc {

double PrintedLinePitchMm(double points) { return points * 1.2 / 72.0 * 25.4; }

PaperDocument LayOutPaper(const std::vector<std::vector<PrintPiece>>& lines, double points,
                          const TextWidthMm& width) {
  PaperDocument document;
  // The widest line decides the orientation: landscape only when upright would cut it.
  double widestMm = 0;
  for (const auto& line : lines) {
    for (const auto& piece : line) widestMm = std::max(widestMm, piece.mm + width(piece.text, points));
  }
  document.landscape = widestMm > kPaperShortMm - 2 * kPageMarginMm;
  if (document.landscape) std::swap(document.widthMm, document.heightMm);
  const double printableWidth = document.widthMm - 2 * kPageMarginMm;
  const double printableHeight = document.heightMm - 2 * kPageMarginMm;
  const double pitch = PrintedLinePitchMm(points);

  document.pages.emplace_back();
  double y = 0;
  for (const auto& line : lines) {
    for (const auto& fitted : FitPrintedLine(line, printableWidth, points, width)) {
      if (y + pitch > printableHeight && y > 0) {
        document.pages.emplace_back();
        y = 0;
      }
      for (const PlacedPiece& piece : fitted) {
        document.pages.back().texts.push_back(
            {kPageMarginMm + piece.mm, kPageMarginMm + y, piece.text, piece.points});
      }
      y += pitch;
    }
  }
  return document;
}

}  // namespace rc
