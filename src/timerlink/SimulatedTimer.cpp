#include "timerlink/SimulatedTimer.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>

#include "files/FileIO.h"
#include "base/MemoryImage.h"

namespace rc {
namespace {

constexpr const char* kSimulatedPath = "simulated-timer";

// The timer's state lives as long as the platform: it keeps sending while
// the program closes and reopens the link.
struct SharedTimer {
  explicit SharedTimer(SimulatedTimer timer) : timer(std::move(timer)) {}
  std::mutex mutex;
  std::condition_variable changed;
  SimulatedTimer timer;
};

class SimulatedDevice : public HidDevice {
 public:
  explicit SimulatedDevice(std::shared_ptr<SharedTimer> shared) : shared_(std::move(shared)) {}

  size_t OutputReportLength() const override { return kDefaultReportLength; }
  bool SetFeature(const std::vector<uint8_t>&) override { return true; }

  bool Write(const std::vector<uint8_t>& report) override {
    {
      std::lock_guard lock(shared_->mutex);
      for (char command : ReportData(report)) {
        shared_->timer.ReceiveCommand(static_cast<uint8_t>(command), std::chrono::steady_clock::now());
      }
    }
    shared_->changed.notify_all();
    return true;
  }

  HidReadResult Read(std::vector<uint8_t>& buffer, std::chrono::milliseconds timeout) override {
    std::unique_lock lock(shared_->mutex);
    auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
      auto now = std::chrono::steady_clock::now();
      size_t count = std::min(kMaxReportData, shared_->timer.Remaining());
      auto wakeAt = deadline;
      if (count > 0) {
        auto due = shared_->timer.DueTime(count);
        if (due <= now) {
          buffer = MakeInputReport(OutputReportLength(), shared_->timer.Take(count));
          return HidReadResult::Completed;
        }
        wakeAt = std::min(wakeAt, due);
      }
      if (now >= deadline) return HidReadResult::TimedOut;
      shared_->changed.wait_until(lock, wakeAt);
    }
  }

 private:
  std::shared_ptr<SharedTimer> shared_;
};

class SimulatedPlatform : public HidPlatform {
 public:
  explicit SimulatedPlatform(SimulatedTimer timer) : shared_(std::make_shared<SharedTimer>(std::move(timer))) {}

  std::vector<HidDeviceInfo> Enumerate() override { return {{kSimulatedPath, kTimerVendorId, kTimerProductId}}; }

  std::unique_ptr<HidDevice> Open(const std::string& path, HidOpenError* error) override {
    if (path != kSimulatedPath) {
      if (error) *error = HidOpenError::Failed;
      return nullptr;
    }
    if (error) *error = HidOpenError::None;
    return std::make_unique<SimulatedDevice>(shared_);
  }

 private:
  std::shared_ptr<SharedTimer> shared_;
};

}  // namespace

void SimulatedTimer::ReceiveCommand(uint8_t command, TimePoint now) {
  if (command != kSendMemoryCommand) return;
  sending_ = true;
  sent_ = 0;
  start_ = now;
}

SimulatedTimer::TimePoint SimulatedTimer::DueTime(size_t count) const {
  std::chrono::duration<double> offset(static_cast<double>(sent_ + count) / bytesPerSecond_);
  return start_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(offset);
}

std::string SimulatedTimer::Take(size_t count) {
  count = std::min(count, Remaining());
  std::string bytes = image_.substr(sent_, count);
  sent_ += count;
  return bytes;
}

std::unique_ptr<HidPlatform> MakeSimulatedTimer(std::string memoryImage, double bytesPerSecond) {
  return std::make_unique<SimulatedPlatform>(SimulatedTimer(std::move(memoryImage), bytesPerSecond));
}

std::unique_ptr<HidPlatform> MakeSimulatedTimerPlatform(const std::optional<std::string>& imagePath,
                                                        std::string* error) {
  if (!imagePath) return MakeSimulatedTimer(SampleMemoryImage());
  auto image = ReadWholeFile(*imagePath);
  if (!image) {
    if (error) *error = "Cannot read the timer memory image " + *imagePath;
    return nullptr;
  }
  return MakeSimulatedTimer(std::move(*image));
}

}  // namespace rc
