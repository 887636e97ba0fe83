// The Windows HID backend without a timer: report framing, what a refused
// open tells the user, and the overlapped reads and writes over a named pipe
// standing in for the device.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>

#include "support/TempFolder.h"
#include "timerlink/Reports.h"
#include "timerlink/TimerLink.h"
#include "timerlink/devices/WinHidPlatform.h"

namespace rc::test {
namespace {

using std::chrono::milliseconds;

TEST(WinHid, ReportsAreCutOrPaddedToTheDriversLength) {
  struct Case {
    Report report;
    size_t length;
    Report sized;
  } cases[] = {
      {{0x00, 0x01, 0xFE}, 9, {0x00, 0x01, 0xFE, 0, 0, 0, 0, 0, 0}},
      {{0x00, 0x80, 0x25, 0x00, 0x00, 0x03}, 6, {0x00, 0x80, 0x25, 0x00, 0x00, 0x03}},
      {{0x00, 0x80, 0x25, 0x00, 0x00, 0x03}, 4, {0x00, 0x80, 0x25, 0x00}},
      {{}, 3, {0, 0, 0}},
      {{0x07}, 0, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(FitReport(c.report, c.length), c.sized) << c.length;
}

TEST(WinHid, OnlyARefusalOfAccessIsAccessDenied) {
  EXPECT_EQ(OpenErrorFor(ERROR_ACCESS_DENIED), HidOpenError::AccessDenied);
  for (DWORD error : {ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND, ERROR_SHARING_VIOLATION, ERROR_GEN_FAILURE,
                      ERROR_DEVICE_NOT_CONNECTED}) {
    EXPECT_EQ(OpenErrorFor(error), HidOpenError::Failed) << error;
  }
}

// The real system's devices, with no timer among them.
TEST(WinHid, WithoutATimerTheLinkSaysNotFound) {
  WinHidPlatform platform;
  for (const HidDeviceInfo& device : platform.Enumerate()) {
    EXPECT_FALSE(device.path.empty());
    if (device.vendorId == kTimerVendorId && device.productId == kTimerProductId) {
      GTEST_SKIP() << "a timer is attached: " << device.path;
    }
  }
  TimerLink link(platform, false);
  EXPECT_FALSE(link.Open());
  EXPECT_STREQ(LinkStateCaption(link.State()), "USB Not Found ");
}

// The system's devices, but one path posing as the timer, opened for real.
class PosingPlatform : public HidPlatform {
 public:
  explicit PosingPlatform(std::string path) : path_(std::move(path)) {}
  std::vector<HidDeviceInfo> Enumerate() override { return {{path_, kTimerVendorId, kTimerProductId}}; }
  std::unique_ptr<HidDevice> Open(const std::string& path, HidOpenError* error) override {
    return real_.Open(path, error);
  }

 private:
  std::string path_;
  WinHidPlatform real_;
};

// A timer that is there but refuses us shows "USB Access Denied "; one that
// cannot be opened for another reason, or is no HID device, is not found.
TEST(WinHid, ARefusedOpenIsAccessDeniedAndOtherFailuresAreNotFound) {
  TempFolder folder;
  std::filesystem::create_directory(folder.Path() / "device");  // opening a folder to read is refused
  WriteBytes(folder.Path() / "plain.bin", "not a HID device");
  struct Case {
    std::string path;
    HidOpenError error;
    const char* caption;
  } cases[] = {
      {folder / "device", HidOpenError::AccessDenied, "USB Access Denied "},
      {folder / "plain.bin", HidOpenError::Failed, "USB Not Found "},
      {folder / "missing", HidOpenError::Failed, "USB Not Found "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    HidOpenError error = HidOpenError::None;
    EXPECT_EQ(WinHidPlatform().Open(c.path, &error), nullptr);
    EXPECT_EQ(error, c.error);

    PosingPlatform platform(c.path);
    TimerLink link(platform, false);
    EXPECT_FALSE(link.Open());
    EXPECT_STREQ(LinkStateCaption(link.State()), c.caption);
  }
}

// Both ends of a message pipe: the device's end opened for overlapped I/O as
// a HID device is, and the far end where the test plays the timer.
class PipeDevice {
 public:
  PipeDevice() {
    static std::atomic<int> count{0};
    const std::wstring name = L"\\\\.\\pipe\\rc-hid-test-" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
                              std::to_wstring(count++);
    timer = ::CreateNamedPipeW(name.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_MESSAGE | PIPE_READMODE_MESSAGE | PIPE_WAIT,
                               1, 4096, 4096, 0, nullptr);
    host = ::CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_FLAG_OVERLAPPED,
                         nullptr);
  }
  ~PipeDevice() {
    if (timer != INVALID_HANDLE_VALUE) ::CloseHandle(timer);
  }

  void Send(const Report& report) {
    DWORD written = 0;
    ASSERT_TRUE(::WriteFile(timer, report.data(), static_cast<DWORD>(report.size()), &written, nullptr));
  }
  Report Receive() {
    Report message(64);
    DWORD read = 0;
    EXPECT_TRUE(::ReadFile(timer, message.data(), static_cast<DWORD>(message.size()), &read, nullptr));
    message.resize(read);
    return message;
  }
  void Unplug() {
    ::CloseHandle(timer);
    timer = INVALID_HANDLE_VALUE;
  }

  HANDLE timer = INVALID_HANDLE_VALUE;
  HANDLE host = INVALID_HANDLE_VALUE;
};

TEST(WinHid, WritesAreWholeOutputReports) {
  PipeDevice pipe;
  ASSERT_NE(pipe.timer, INVALID_HANDLE_VALUE);
  ASSERT_NE(pipe.host, INVALID_HANDLE_VALUE);
  auto device = AdoptWinHidHandle(pipe.host, {9, 9, 6});
  EXPECT_EQ(device->OutputReportLength(), 9u);
  EXPECT_TRUE(device->Write({0x00, 0x01, kSendMemoryCommand}));
  EXPECT_EQ(pipe.Receive(), (Report{0x00, 0x01, kSendMemoryCommand, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(device->Write(Report(12, 0x11)));
  EXPECT_EQ(pipe.Receive(), Report(9, 0x11));
}

TEST(WinHid, ReadsWaitThenGiveUpWithoutLosingTheNextReport) {
  PipeDevice pipe;
  ASSERT_NE(pipe.host, INVALID_HANDLE_VALUE);
  auto device = AdoptWinHidHandle(pipe.host, {9, 9, 6});
  Report buffer;
  EXPECT_EQ(device->Read(buffer, milliseconds(50)), HidReadResult::TimedOut);  // nothing sent: cancelled

  const Report report{0x00, 0x03, '1', '2', '3', 0, 0, 0, 0};
  pipe.Send(report);
  EXPECT_EQ(device->Read(buffer, milliseconds(2000)), HidReadResult::Completed);
  EXPECT_EQ(buffer, report);

  pipe.Send({0x00, 0x01, '9'});  // shorter than the driver's length: padded as the link expects
  EXPECT_EQ(device->Read(buffer, milliseconds(2000)), HidReadResult::Completed);
  EXPECT_EQ(buffer, (Report{0x00, 0x01, '9', 0, 0, 0, 0, 0, 0}));

  pipe.Unplug();
  EXPECT_EQ(device->Read(buffer, milliseconds(2000)), HidReadResult::Failed);
  EXPECT_FALSE(device->Write({0x00, 0x01, kSendMemoryCommand}));
}

// Input reports longer than the output report (a device may declare them so)
// are cut to the one buffer length the link works with.
TEST(WinHid, LongerInputReportsAreCutToTheLinksLength) {
  PipeDevice pipe;
  ASSERT_NE(pipe.host, INVALID_HANDLE_VALUE);
  auto device = AdoptWinHidHandle(pipe.host, {12, 9, 0});
  Report sent(12);
  for (size_t i = 0; i < sent.size(); ++i) sent[i] = static_cast<uint8_t>(i);
  pipe.Send(sent);
  Report buffer;
  EXPECT_EQ(device->Read(buffer, milliseconds(2000)), HidReadResult::Completed);
  EXPECT_EQ(buffer, Report(sent.begin(), sent.begin() + 9));
}

}  // namespace
}  // namespace rc::test
