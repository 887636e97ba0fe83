// A scripted HID platform: the devices present, what each read returns, and
// a record of every open, feature report, write and read time-out.
#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "timerlink/HidPlatform.h"
#include "timerlink/Reports.h"

namespace rc::test {

struct PresentDevice {
  std::string path;
  uint16_t vendorId = kTimerVendorId;
  uint16_t productId = kTimerProductId;
  HidOpenError openError = HidOpenError::None;
  size_t reportLength = kDefaultReportLength;
};

struct FakeRead {
  HidReadResult result = HidReadResult::Completed;
  Report report;
};

inline FakeRead Completed(Report report) { return {HidReadResult::Completed, std::move(report)}; }
inline FakeRead TimedOut() { return {HidReadResult::TimedOut, {}}; }
inline FakeRead Failed() { return {HidReadResult::Failed, {}}; }

class FakeHidPlatform : public HidPlatform {
 public:
  std::vector<HidDeviceInfo> Enumerate() override {
    std::lock_guard lock(mutex);
    ++enumerations;
    std::vector<HidDeviceInfo> list;
    for (const auto& present : devices) list.push_back({present.path, present.vendorId, present.productId});
    return list;
  }

  std::unique_ptr<HidDevice> Open(const std::string& path, HidOpenError* error) override;

  // Guarded by mutex whenever a link thread runs.
  std::mutex mutex;
  std::vector<PresentDevice> devices;
  std::deque<FakeRead> reads;      // what the next reads return; a time-out when empty
  std::deque<FakeRead> answers;    // join the reads once something has been written
  bool sleepOnTimeOut = false;     // a time-out really waits (for a link thread)
  int enumerations = 0;
  int openDevices = 0;
  std::vector<std::string> opened;
  std::vector<Report> features, writes;
  std::vector<std::chrono::milliseconds> readTimeouts;
};

class FakeHidDevice : public HidDevice {
 public:
  FakeHidDevice(FakeHidPlatform& platform, size_t length) : platform_(platform), length_(length) {}
  ~FakeHidDevice() override {
    std::lock_guard lock(platform_.mutex);
    --platform_.openDevices;
  }
  size_t OutputReportLength() const override { return length_; }
  bool SetFeature(const std::vector<uint8_t>& report) override {
    std::lock_guard lock(platform_.mutex);
    platform_.features.push_back(report);
    return true;
  }
  bool Write(const std::vector<uint8_t>& report) override {
    std::lock_guard lock(platform_.mutex);
    platform_.writes.push_back(report);
    while (!platform_.answers.empty()) {
      platform_.reads.push_back(std::move(platform_.answers.front()));
      platform_.answers.pop_front();
    }
    return true;
  }
  HidReadResult Read(std::vector<uint8_t>& buffer, std::chrono::milliseconds timeout) override {
    FakeRead next = TimedOut();
    bool sleep;
    {
      std::lock_guard lock(platform_.mutex);
      platform_.readTimeouts.push_back(timeout);
      if (!platform_.reads.empty()) {
        next = std::move(platform_.reads.front());
        platform_.reads.pop_front();
      }
      sleep = platform_.sleepOnTimeOut;
    }
    if (next.result == HidReadResult::Completed) {
      next.report.resize(length_, 0);
      buffer = next.report;
    } else if (next.result == HidReadResult::TimedOut && sleep) {
      std::this_thread::sleep_for(timeout);
    }
    return next.result;
  }

 private:
  FakeHidPlatform& platform_;
  size_t length_;
};

inline std::unique_ptr<HidDevice> FakeHidPlatform::Open(const std::string& path, HidOpenError* error) {
  std::lock_guard lock(mutex);
  for (const auto& present : devices) {
    if (present.path != path) continue;
    if (error) *error = present.openError;
    if (present.openError != HidOpenError::None) return nullptr;
    opened.push_back(path);
    ++openDevices;
    return std::make_unique<FakeHidDevice>(*this, present.reportLength);
  }
  if (error) *error = HidOpenError::Failed;
  return nullptr;
}

// An input report: ID 0, the count byte, then data.
inline Report InputReport(uint8_t countByte, std::vector<uint8_t> data) {
  Report report{0, countByte};
  report.insert(report.end(), data.begin(), data.end());
  return report;
}

}  // namespace rc::test
