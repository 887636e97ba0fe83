// Without a display the program says so in one line instead of Qt's dump.
#pragma once

#include <QString>
#include <QtGlobal>

namespace rc {

inline constexpr const char* kNoDisplayMessage =
    "No display to open the window on; on a machine without one, start the program under xvfb-run "
    "(for example: xvfb-run ./run).";

// Before the QApplication: true (and the message printed) when nothing names a
// display or a Qt platform to use.
bool ReportMissingDisplay(int argc, char** argv);

// Held while the QApplication is constructed: if no platform can start, the
// process ends with the message and exit code 1; Qt's own warnings of a
// successful start are passed on afterwards.
class DisplayGuard {
 public:
  DisplayGuard();
  ~DisplayGuard();
  DisplayGuard(const DisplayGuard&) = delete;
  DisplayGuard& operator=(const DisplayGuard&) = delete;
};

}  // namespace rc
