// Where the window opens and how large the form is drawn in it, the same for
// every front end: at the largest size that fits the screen's free area, never
// larger than its design size nor smaller than kSmallestFormScale of it, in
// the middle of the free area.
#pragma once

namespace rc {

// Below this the captions no longer read.
inline constexpr double kSmallestFormScale = 0.4;

struct Extent {
  int width = 0, height = 0;
};

struct ScreenArea {
  int left = 0, top = 0, width = 0, height = 0;
};

struct WindowPlacement {
  double scale = 1.0;  // the form against its design size
  Extent client;       // the window's inside
  int left = 0, top = 0;  // the outer window's top-left corner
};

// design: the form's client area at its design size; frame: what the window
// system adds around a client area (title bar, borders).
WindowPlacement FitWindowToScreen(Extent design, Extent frame, ScreenArea free);

// The form's scale in a client area the user has given the window: a size
// that is not the form's shape leaves the rest of it empty, right or below.
double FormScaleFor(Extent client, Extent design);

// The smallest client area the window may be made.
Extent SmallestClient(Extent design);

}  // namespace rc
