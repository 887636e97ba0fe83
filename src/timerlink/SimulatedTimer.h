// The timer's device side in software, behind the same HID interface as the
// real timer: Get Memory against it uploads a memory image at the timer's pace.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "timerlink/HidPlatform.h"

namespace rc {

// imagePath holds the raw bytes the timer sends for the memory request; with
// none, a built-in sample memory is used. Nothing and a message in *error when
// the file cannot be read.
std::unique_ptr<HidPlatform> MakeSimulatedTimerPlatform(const std::optional<std::string>& imagePath,
                                                        std::string* error);

}  // namespace rc
