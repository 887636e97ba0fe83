#include "views/VisibleRows.h"

#include <algorithm>

namespace rc {

VisibleRows VisibleRowsFor(int rowCount, int page, int scrollValue, bool keepNewest) {
  VisibleRows v;
  if (rowCount < page) {
    v.first = 1;
    v.last = rowCount;
    return v;
  }
  v.scrollMax = rowCount - page;
  v.scrollValue = keepNewest ? v.scrollMax : std::clamp(scrollValue, 0, v.scrollMax);
  v.first = v.scrollValue + 1;
  v.last = v.scrollValue + page;
  return v;
}

}  // namespace rc
