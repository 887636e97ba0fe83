// Placeholder: the link to the timer; replaced when the timer link lands.
#pragma once

#include "timerlink/HidPlatform.h"

namespace rc {

class TimerLink {
 public:
  TimerLink(HidPlatform& platform, bool ownThread) : platform_(&platform), ownThread_(ownThread) {}

 private:
  HidPlatform* platform_;
  bool ownThread_;
};

}  // namespace rc
