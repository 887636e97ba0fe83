// The timer link of the Windows machine: the USB timer where the system's HID
// backend is built in, else no device at all (the link then only reports that
// no timer is connected).
#pragma once

#include <memory>

#include "timerlink/HidPlatform.h"

namespace rc {

std::unique_ptr<HidPlatform> MakeSystemTimerPlatform();

}  // namespace rc
