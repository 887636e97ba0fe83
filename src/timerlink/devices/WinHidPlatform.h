// The timer on Windows: HID devices found through SetupAPI and driven through
// hid.dll, each report with its report ID in byte 0 as the link expects.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "timerlink/HidPlatform.h"

namespace rc {

class WinHidPlatform : public HidPlatform {
 public:
  std::vector<HidDeviceInfo> Enumerate() override;
  std::unique_ptr<HidDevice> Open(const std::string& path, HidOpenError* error) override;
};

// The buffer lengths Windows' HID driver insists on, report ID byte included;
// 0 where the device has no report of that kind.
struct WinHidReportLengths {
  size_t input = 0;
  size_t output = 0;
  size_t feature = 0;
};

// A device over a handle opened for overlapped I/O (a HANDLE), which it
// closes. Open uses it for HID devices; any overlapped handle will do.
std::unique_ptr<HidDevice> AdoptWinHidHandle(void* handle, WinHidReportLengths lengths);

// report cut or padded with zeros to length: the driver takes only buffers of
// exactly a report's length.
std::vector<uint8_t> FitReport(const std::vector<uint8_t>& report, size_t length);

// Why an open failed, from the system's error code: the device is there but
// this user may not have it, or anything else.
HidOpenError OpenErrorFor(unsigned long systemError);

}  // namespace rc
