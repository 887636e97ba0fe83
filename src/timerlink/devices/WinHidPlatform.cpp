#include "timerlink/devices/WinHidPlatform.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
// After windows.h, which they build on. This hidsdi.h declares its functions
// without C linkage, so they are given it here.
extern "C" {
#include <hidsdi.h>
}
#include <setupapi.h>

#include <algorithm>

#include "files/WideNames.h"
#include "timerlink/Reports.h"
#include "timerlink/devices/SystemHid.h"

namespace rc {
namespace {

// How long a write may take before it is given up: the timer takes its
// output report at once or not at all.
constexpr DWORD kWriteWaitMs = 1000;

class WinHidDevice final : public HidDevice {
 public:
  WinHidDevice(HANDLE handle, WinHidReportLengths lengths)
      : handle_(handle), lengths_(lengths), event_(::CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}

  ~WinHidDevice() override {
    ::CancelIo(handle_);
    ::CloseHandle(handle_);
    if (event_) ::CloseHandle(event_);
  }

  size_t OutputReportLength() const override { return lengths_.output ? lengths_.output : kDefaultReportLength; }

  bool SetFeature(const std::vector<uint8_t>& report) override {
    std::vector<uint8_t> sized = FitReport(report, lengths_.feature ? lengths_.feature : report.size());
    return ::HidD_SetFeature(handle_, sized.data(), static_cast<ULONG>(sized.size()));
  }

  bool Write(const std::vector<uint8_t>& report) override {
    std::vector<uint8_t> sized = FitReport(report, OutputReportLength());
    DWORD written = 0;
    return Transfer(false, sized, kWriteWaitMs, written) == HidReadResult::Completed && written == sized.size();
  }

  HidReadResult Read(std::vector<uint8_t>& buffer, std::chrono::milliseconds timeout) override {
    // Windows hands over every input report with its ID in front, 0 for a
    // device without numbered reports, so nothing needs putting back.
    std::vector<uint8_t> raw(lengths_.input ? lengths_.input : OutputReportLength());
    DWORD read = 0;
    HidReadResult result = Transfer(true, raw, static_cast<DWORD>(std::max<int64_t>(timeout.count(), 0)), read);
    if (result != HidReadResult::Completed) return result;
    if (read == 0) return HidReadResult::TimedOut;
    raw.resize(read);
    buffer = FitReport(raw, OutputReportLength());
    return HidReadResult::Completed;
  }

 private:
  // One overlapped read or write that may take waitMs. A transfer still
  // pending then is cancelled, and its end awaited so that the buffer is
  // ours again; if the report arrived meanwhile it counts as completed.
  HidReadResult Transfer(bool reading, std::vector<uint8_t>& bytes, DWORD waitMs, DWORD& done) {
    if (!event_) return HidReadResult::Failed;
    OVERLAPPED overlapped{};
    overlapped.hEvent = event_;
    ::ResetEvent(event_);
    const DWORD size = static_cast<DWORD>(bytes.size());
    BOOL started = reading ? ::ReadFile(handle_, bytes.data(), size, nullptr, &overlapped)
                           : ::WriteFile(handle_, bytes.data(), size, nullptr, &overlapped);
    if (!started && ::GetLastError() != ERROR_IO_PENDING) return HidReadResult::Failed;
    if (::WaitForSingleObject(event_, waitMs) != WAIT_OBJECT_0) ::CancelIo(handle_);
    if (::GetOverlappedResult(handle_, &overlapped, &done, TRUE)) return HidReadResult::Completed;
    return ::GetLastError() == ERROR_OPERATION_ABORTED ? HidReadResult::TimedOut : HidReadResult::Failed;
  }

  HANDLE handle_;
  WinHidReportLengths lengths_;
  HANDLE event_;
};

// The device's vendor and product, asked without read or write access, which
// the system grants even for devices it keeps to itself (keyboards, mice).
bool AttributesOf(const std::wstring& path, HIDD_ATTRIBUTES& attributes) {
  HANDLE handle =
      ::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  attributes = {};
  attributes.Size = sizeof attributes;
  const bool ok = ::HidD_GetAttributes(handle, &attributes);
  ::CloseHandle(handle);
  return ok;
}

bool ReportLengthsOf(void* handle, WinHidReportLengths& lengths) {
  PHIDP_PREPARSED_DATA preparsed = nullptr;
  if (!::HidD_GetPreparsedData(handle, &preparsed)) return false;
  HIDP_CAPS caps{};
  const bool ok = ::HidP_GetCaps(preparsed, &caps) == HIDP_STATUS_SUCCESS;
  ::HidD_FreePreparsedData(preparsed);
  lengths = {caps.InputReportByteLength, caps.OutputReportByteLength, caps.FeatureReportByteLength};
  return ok;
}

bool SetInputBuffers(void* handle, unsigned long count) { return ::HidD_SetNumInputBuffers(handle, count); }

constexpr WinHidDriverCalls kHidDll{SetInputBuffers, ReportLengthsOf};

}  // namespace

std::unique_ptr<HidDevice> PrepareWinHidHandle(void* handle, const WinHidDriverCalls& calls, HidOpenError* error) {
  calls.setInputBuffers(handle, kWinHidInputBuffers);
  WinHidReportLengths lengths;
  if (!calls.reportLengths(handle, lengths)) {
    ::CloseHandle(static_cast<HANDLE>(handle));
    if (error) *error = HidOpenError::Failed;
    return nullptr;
  }
  if (error) *error = HidOpenError::None;
  return AdoptWinHidHandle(handle, lengths);
}

std::vector<uint8_t> FitReport(const std::vector<uint8_t>& report, size_t length) {
  std::vector<uint8_t> sized(length, 0);
  std::copy_n(report.begin(), std::min(length, report.size()), sized.begin());
  return sized;
}

HidOpenError OpenErrorFor(unsigned long systemError) {
  return systemError == ERROR_ACCESS_DENIED ? HidOpenError::AccessDenied : HidOpenError::Failed;
}

std::unique_ptr<HidDevice> AdoptWinHidHandle(void* handle, WinHidReportLengths lengths) {
  return std::make_unique<WinHidDevice>(static_cast<HANDLE>(handle), lengths);
}

std::vector<HidDeviceInfo> WinHidPlatform::Enumerate() {
  std::vector<HidDeviceInfo> devices;
  GUID hidClass;
  ::HidD_GetHidGuid(&hidClass);
  HDEVINFO set = ::SetupDiGetClassDevsW(&hidClass, nullptr, nullptr, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
  if (set == INVALID_HANDLE_VALUE) return devices;
  SP_DEVICE_INTERFACE_DATA entry{};
  entry.cbSize = sizeof entry;
  for (DWORD index = 0; ::SetupDiEnumDeviceInterfaces(set, nullptr, &hidClass, index, &entry); ++index) {
    DWORD size = 0;
    ::SetupDiGetDeviceInterfaceDetailW(set, &entry, nullptr, 0, &size, nullptr);
    if (size < sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W)) continue;
    // DWORDs, so the variable-length detail record is aligned as it must be.
    std::vector<DWORD> storage((size + sizeof(DWORD) - 1) / sizeof(DWORD));
    auto* detail = reinterpret_cast<SP_DEVICE_INTERFACE_DETAIL_DATA_W*>(storage.data());
    detail->cbSize = sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W);
    if (!::SetupDiGetDeviceInterfaceDetailW(set, &entry, detail, size, nullptr, nullptr)) continue;
    const std::wstring path = detail->DevicePath;
    HIDD_ATTRIBUTES attributes;
    if (!AttributesOf(path, attributes)) continue;
    devices.push_back({Narrow(path), attributes.VendorID, attributes.ProductID});
  }
  ::SetupDiDestroyDeviceInfoList(set);
  return devices;
}

std::unique_ptr<HidDevice> WinHidPlatform::Open(const std::string& path, HidOpenError* error) {
  HANDLE handle = ::CreateFileW(Wide(path).c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    if (error) *error = OpenErrorFor(::GetLastError());
    return nullptr;
  }
  return PrepareWinHidHandle(handle, kHidDll, error);
}

std::unique_ptr<HidPlatform> MakeSystemHidPlatform() { return std::make_unique<WinHidPlatform>(); }

}  // namespace rc
