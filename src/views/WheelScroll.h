// The mouse wheel and the touchpad over the text canvas, alike in every front
// end: the rows a turn of the wheel moves, as the system is set to move them.
#pragma once

namespace rc {

// What one notch of a wheel reports; touchpads report parts of it.
inline constexpr int kWheelNotch = 120;

class WheelScroll {
 public:
  // delta: the wheel's turn as the window system reports it (positive away
  // from the user, kWheelNotch a notch); linesPerNotch: the system's setting,
  // where a negative value (or one above the page) means a page per notch;
  // page: the rows the canvas shows. Returns the rows to move, positive down
  // the list. Turns too small for a row add up until they make one; a turn
  // the other way forgets them.
  int Rows(int delta, int linesPerNotch, int page);

 private:
  long long rest_ = 0;  // in rows times kWheelNotch
};

// value moved by rows, kept within min..max.
int ScrolledValue(int value, int rows, int min, int max);

}  // namespace rc
