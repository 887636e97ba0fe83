// Placeholder: replaced when the device backends land.
#include "timerlink/devices/SystemHid.h"

#include "timerlink/SimulatedTimer.h"

namespace rc {

std::unique_ptr<HidPlatform> MakeSystemHidPlatform() { return MakeSimulatedTimerPlatform(std::nullopt, nullptr); }

}  // namespace rc
