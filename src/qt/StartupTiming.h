// How long the program took to open its window, for the start-up measurement.
#pragma once

namespace rc {

// Milliseconds since the process was started (before the libraries were
// loaded); the process start is known to the kernel's clock tick (10 ms).
double MillisecondsSinceProcessStart();

}  // namespace rc
