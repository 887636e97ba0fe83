// What a click on the canvas picks: the text line under the pointer, and the
// result row or start-list athlete drawn on it.
#pragma once

#include <optional>

#include "base/Tables.h"
#include "views/VisibleRows.h"

namespace rc {

inline constexpr int kFirstResultLine = 4;  // the first table row is drawn on text line 4
inline constexpr int kLastPickLine = 36;

// The canvas line at y (twips from the top) for lines lineHeight high: a
// click in the lower half of a line counts as the next line, exact halves
// going to the even line. Nothing outside lines 0..36.
std::optional<int> CanvasLineAt(double y, double lineHeight);

// The result row drawn on canvas line `line` of a table scrolled to
// `visible` with rowCount rows; nothing over the headings or below the last row.
std::optional<int> ResultRowOnLine(int line, const VisibleRows& visible, int rowCount);

// The start-list row (athlete number) drawn on canvas line `line`: the
// start list's fixed lines come first, then one line per listed athlete in
// the order of their numbers.
std::optional<int> AthleteOnLine(int line, const VisibleRows& visible, const AthleteTableType& athletes);

}  // namespace rc
