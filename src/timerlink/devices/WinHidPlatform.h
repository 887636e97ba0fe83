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

// The driver's calls on a HID device just opened, before the link uses it
// (hid.dll's, or a test's).
struct WinHidDriverCalls {
  // How many input reports the driver keeps for the next read.
  bool (*setInputBuffers)(void* handle, unsigned long count);
  bool (*reportLengths)(void* handle, WinHidReportLengths& lengths);
};

// The number of input reports the driver keeps: a whole upload's worth of
// bursts waits for the link's next read instead of being dropped.
inline constexpr unsigned long kWinHidInputBuffers = 200;

// Prepares the opened handle (which it closes on failure) and adopts it: the
// input buffers are set (a refusal is not fatal: the first read shows whether
// the device works), then the report lengths read (without them there is no
// device).
std::unique_ptr<HidDevice> PrepareWinHidHandle(void* handle, const WinHidDriverCalls& calls, HidOpenError* error);

// report cut or padded with zeros to length: the driver takes only buffers of
// exactly a report's length.
std::vector<uint8_t> FitReport(const std::vector<uint8_t>& report, size_t length);

// Why an open failed, from the system's error code: the device is there but
// this user may not have it, or anything else.
HidOpenError OpenErrorFor(unsigned long systemError);

}  // namespace rc
