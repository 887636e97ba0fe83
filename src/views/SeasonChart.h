// The season as a chart: the measured results as points joined by a line,
// one place per result along the bottom axis (labelled with the dates), the
// values up the left axis. Better is always up: the fastest time at the top
// for times, the highest amount for amounts. The best point is filled.
#pragma once

#include "base/Platform.h"
#include "views/SeasonRows.h"

namespace rc {

// Laid out in any unit: the chart fills width x height, and its texts are
// placed on a grid of lineHeight x charWidth from its top-left corner, so on
// the canvas they stand on its lines and columns. No points for a season
// without results.
Figure SeasonChart(const Season& season, double width, double height, double lineHeight, double charWidth);

}  // namespace rc
