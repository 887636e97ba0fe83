#include "views/CanvasPick.h"

#include "base/Numbers.h"
#include "base/StartListRows.h"

namespace rc {

std::optional<int> CanvasLineAt(double y, double lineHeight) {
  if (!(lineHeight > 0)) return std::nullopt;
  if (y > 5) y -= 5;
  const double line = RoundHalfEven(y / lineHeight);
  if (!(line >= 0 && line <= kLastPickLine)) return std::nullopt;
  return static_cast<int>(line);
}

std::optional<int> ResultRowOnLine(int line, const VisibleRows& visible, int rowCount) {
  if (line < kFirstResultLine) return std::nullopt;
  const int row = visible.first + line - kFirstResultLine;
  // Only a row that is drawn: the lines below the last one are empty.
  if (row < 1 || row > visible.last || row > rowCount || row > kMaxResultRows) return std::nullopt;
  return row;
}

std::optional<int> AthleteOnLine(int line, const VisibleRows& visible, const AthleteTableType& athletes) {
  // The line drawn there, scrolled or not, and its place among the athletes.
  const int entry = visible.first - 1 + line;
  if (entry > visible.last - 1) return std::nullopt;
  const int k = entry - (kStartListFixedLines - 1);
  if (k < 1) return std::nullopt;
  int count = 0;
  for (int r = 0; r < kAthleteRows; ++r) {
    if (!IsListedAthlete(athletes[static_cast<size_t>(r)])) continue;
    if (++count == k) return r;
  }
  return std::nullopt;
}

}  // namespace rc
