// The USB HID services the timer link needs. Real: hidapi, or the Linux
// serial port of the HID-to-serial bridge. Fake: tests and the simulated timer.
// A platform and the devices it opens are used by one thread at a time.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rc {

struct HidDeviceInfo {
  std::string path;
  uint16_t vendorId = 0;
  uint16_t productId = 0;
};

enum class HidReadResult { Completed, TimedOut, Failed };
// AccessDenied: the device is there but this user may not open it.
enum class HidOpenError { None, Failed, AccessDenied };

class HidDevice {
 public:
  virtual ~HidDevice() = default;
  // Length of every input and output report buffer, report ID included.
  virtual size_t OutputReportLength() const = 0;
  // report[0] is the report ID.
  virtual bool SetFeature(const std::vector<uint8_t>& report) = 0;
  virtual bool Write(const std::vector<uint8_t>& report) = 0;
  // Fills buffer (OutputReportLength bytes, byte 0 the report ID) with one
  // input report. Waits at most about timeout for the report to begin.
  virtual HidReadResult Read(std::vector<uint8_t>& buffer, std::chrono::milliseconds timeout) = 0;
};

class HidPlatform {
 public:
  virtual ~HidPlatform() = default;
  // Present HID devices in index order.
  virtual std::vector<HidDeviceInfo> Enumerate() = 0;
  // Nothing when the device cannot be opened; *error (when given) says why.
  virtual std::unique_ptr<HidDevice> Open(const std::string& path, HidOpenError* error) = 0;
};

}  // namespace rc
