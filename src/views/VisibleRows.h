// Which rows of a table are in view for a scroll position, and the scroll
// bar's range: one page scrolls through the rest.
#pragma once

namespace rc {

inline constexpr int kResultPageRows = 31;     // result rows under the four heading lines
inline constexpr int kStartListPageLines = 37;  // start-list lines

struct VisibleRows {
  int first = 1, last = 0;          // rows first..last are drawn (last < first: none)
  int scrollMax = 0, scrollValue = 0;  // what the scroll bar is set to
};

// rowCount rows shown page at a time, the scroll bar at scrollValue. A table
// shorter than a page shows whole with the bar at 0; otherwise the bar's
// maximum is rowCount - page and a value past it drops to it. keepNewest
// puts the last page in view whatever the bar said.
VisibleRows VisibleRowsFor(int rowCount, int page, int scrollValue, bool keepNewest);

}  // namespace rc
