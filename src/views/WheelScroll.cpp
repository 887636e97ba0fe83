#include "views/WheelScroll.h"

#include <algorithm>

namespace rc {

int WheelScroll::Rows(int delta, int linesPerNotch, int page) {
  const int perNotch = linesPerNotch < 0 || linesPerNotch > page ? page : linesPerNotch;
  if (perNotch <= 0 || delta == 0) return 0;
  // Away from the user scrolls up: towards the first row.
  const long long turn = -static_cast<long long>(delta) * perNotch;
  if ((turn < 0) != (rest_ < 0)) rest_ = 0;
  rest_ += turn;
  const long long rows = rest_ / kWheelNotch;
  rest_ -= rows * kWheelNotch;
  return static_cast<int>(rows);
}

int ScrolledValue(int value, int rows, int min, int max) {
  return std::clamp(value + rows, min, std::max(min, max));
}

}  // namespace rc
