// The machine's local time, and the plain waits of start-up.
#pragma once

#include <chrono>

#include "base/Platform.h"

namespace rc {

class QtClock : public Clock {
 public:
  LocalDateTime Now() override;
  // Sleeps without handling any event, as the waits are meant to.
  void Wait(std::chrono::milliseconds duration) override;
  // How long the waits took altogether.
  std::chrono::steady_clock::duration Waited() const { return waited_; }

 private:
  std::chrono::steady_clock::duration waited_{};
};

}  // namespace rc
