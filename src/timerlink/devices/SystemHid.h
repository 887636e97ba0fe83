// The machine's real timer link: hidapi, and on Linux the serial port of the
// HID-to-serial bridge; on Windows, SetupAPI and hid.dll.
#pragma once

#include <memory>

#include "timerlink/HidPlatform.h"

namespace rc {

std::unique_ptr<HidPlatform> MakeSystemHidPlatform();

}  // namespace rc
