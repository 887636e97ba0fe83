// What the Windows HID backend asks of the driver on a device just opened:
// room for 200 input reports before anything else, the report lengths after.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "timerlink/devices/WinHidPlatform.h"

namespace rc::test {
namespace {

struct DriverLog {
  std::vector<std::string> calls;
  void* handle = nullptr;
  unsigned long buffers = 0;
  bool buffersTaken = true;
  bool lengthsKnown = true;
};
DriverLog* driver = nullptr;

bool SetBuffers(void* handle, unsigned long count) {
  driver->calls.push_back("buffers");
  driver->handle = handle;
  driver->buffers = count;
  return driver->buffersTaken;
}

bool Lengths(void*, WinHidReportLengths& lengths) {
  driver->calls.push_back("lengths");
  lengths = {9, 9, 6};
  return driver->lengthsKnown;
}

// A handle to stand for the device: an event, which CloseHandle takes.
HANDLE AnyHandle() { return ::CreateEventW(nullptr, TRUE, FALSE, nullptr); }

TEST(WinHidPrepare, TwoHundredInputBuffersAreAskedForFirst) {
  struct Case {
    const char* what;
    bool buffersTaken, lengthsKnown, opened;
  } cases[] = {
      {"a device that takes both", true, true, true},
      {"a refused buffer count is no reason to give up the device", false, true, true},
      {"without its report lengths there is no device", true, false, false},
  };
  for (const Case& c : cases) {
    DriverLog log;
    log.buffersTaken = c.buffersTaken;
    log.lengthsKnown = c.lengthsKnown;
    driver = &log;
    HANDLE handle = AnyHandle();
    HidOpenError error = HidOpenError::AccessDenied;
    const auto device = PrepareWinHidHandle(handle, {SetBuffers, Lengths}, &error);
    EXPECT_EQ(device != nullptr, c.opened) << c.what;
    EXPECT_EQ(error, c.opened ? HidOpenError::None : HidOpenError::Failed) << c.what;
    EXPECT_EQ(log.calls, (std::vector<std::string>{"buffers", "lengths"})) << c.what;
    EXPECT_EQ(log.handle, handle) << c.what;
    EXPECT_EQ(log.buffers, 200u) << c.what;
    if (device) {
      EXPECT_EQ(device->OutputReportLength(), 9u) << c.what;
    }
    driver = nullptr;
  }
}

}  // namespace
}  // namespace rc::test
