// The season as a chart true to time: the measured results as points joined
// by a line, each at its date and time of day along the bottom axis (a gap
// of six weeks is three times one of two weeks), with month ticks; the values
// up the left axis on a padded scale from a round value, with labelled ticks.
// Better is always up: the fastest time at the top for times, the highest
// amount for amounts. The best point is filled and labelled with its date; a
// lighter line shows the group's average in the test in each history.
#pragma once

#include "base/Platform.h"
#include "views/SeasonRows.h"

namespace rc {

// Laid out in any unit: the chart fills width x height, and its texts are
// placed on a grid of lineHeight x charWidth from its top-left corner (the
// value labels centred on their ticks, the best's label beside its point), so
// on the canvas they stand in its columns. No points for a season without
// results.
Figure SeasonChart(const Season& season, double width, double height, double lineHeight, double charWidth);

}  // namespace rc
