// The machine's local time, and the plain waits of start-up.
#pragma once

#include "base/Platform.h"

namespace rc {

class Win32Clock : public Clock {
 public:
  LocalDateTime Now() override;
  // Sleeps without handling any message, as the waits are meant to.
  void Wait(std::chrono::milliseconds duration) override;
};

}  // namespace rc
