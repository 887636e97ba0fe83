// The timer's device side in software, behind the same HID interface as the
// real timer: Get Memory against it uploads a memory image at the timer's pace.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "timerlink/HidPlatform.h"
#include "timerlink/Reports.h"

namespace rc {

// What the timer sends, and when: after the memory request, the image's
// bytes leave one after another at the link's pace.
class SimulatedTimer {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;
  explicit SimulatedTimer(std::string memoryImage, double bytesPerSecond = kTimerBytesPerSecond)
      : image_(std::move(memoryImage)), bytesPerSecond_(bytesPerSecond) {}

  // Command 254 starts sending the whole memory, from its first byte.
  void ReceiveCommand(uint8_t command, TimePoint now);
  size_t Remaining() const { return sending_ ? image_.size() - sent_ : 0; }
  // When the next count bytes will all have been sent.
  TimePoint DueTime(size_t count) const;
  std::string Take(size_t count);

 private:
  std::string image_;
  double bytesPerSecond_;
  bool sending_ = false;
  size_t sent_ = 0;
  TimePoint start_{};
};

// The simulated timer as the one HID device present, sending reports of up
// to seven data bytes as its bytes come due.
std::unique_ptr<HidPlatform> MakeSimulatedTimer(std::string memoryImage,
                                                double bytesPerSecond = kTimerBytesPerSecond);

// imagePath holds the raw bytes the timer sends for the memory request; with
// none, a built-in sample memory is used. Nothing and a message in *error when
// the file cannot be read.
std::unique_ptr<HidPlatform> MakeSimulatedTimerPlatform(const std::optional<std::string>& imagePath,
                                                        std::string* error);

}  // namespace rc
