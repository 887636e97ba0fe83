#include "timerlink/devices/HidapiPlatform.h"

#include <hidapi.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "files/FileIO.h"
#include "timerlink/Reports.h"
#include "timerlink/devices/ReportDescriptor.h"

namespace rc {
namespace {

// hidraw's own descriptor copy: /dev/hidrawN -> /sys/class/hidraw/hidrawN/device/report_descriptor.
ReportLayout LayoutOf(const std::string& path) {
  std::string name = std::filesystem::path(path).filename().string();
  auto descriptor = ReadWholeFile("/sys/class/hidraw/" + name + "/device/report_descriptor");
  if (descriptor) {
    if (auto layout = ReadReportLayout(*descriptor)) return *layout;
  }
  return ReportLayout{kDefaultReportLength, false};
}

class HidapiDevice : public HidDevice {
 public:
  HidapiDevice(hid_device* handle, ReportLayout layout) : handle_(handle), layout_(layout) {}
  ~HidapiDevice() override { hid_close(handle_); }

  size_t OutputReportLength() const override { return layout_.outputReportLength; }

  bool SetFeature(const std::vector<uint8_t>& report) override {
    return hid_send_feature_report(handle_, report.data(), report.size()) >= 0;
  }

  bool Write(const std::vector<uint8_t>& report) override {
    return hid_write(handle_, report.data(), report.size()) >= 0;
  }

  HidReadResult Read(std::vector<uint8_t>& buffer, std::chrono::milliseconds timeout) override {
    buffer.assign(OutputReportLength(), 0);
    // hidapi leaves out the ID of unnumbered reports; put the report ID 0 back
    // in front so that every report has the same layout.
    size_t offset = layout_.numbered ? 0 : 1;
    int read = hid_read_timeout(handle_, buffer.data() + offset, buffer.size() - offset,
                                static_cast<int>(timeout.count()));
    if (read < 0) return HidReadResult::Failed;
    return read == 0 ? HidReadResult::TimedOut : HidReadResult::Completed;
  }

 private:
  hid_device* handle_;
  ReportLayout layout_;
};

}  // namespace

HidapiPlatform::HidapiPlatform() { hid_init(); }
HidapiPlatform::~HidapiPlatform() { hid_exit(); }

std::vector<HidDeviceInfo> HidapiPlatform::Enumerate() {
  std::vector<HidDeviceInfo> devices;
  hid_device_info* list = hid_enumerate(0, 0);
  for (hid_device_info* info = list; info; info = info->next) {
    devices.push_back({info->path ? info->path : "", info->vendor_id, info->product_id});
  }
  hid_free_enumeration(list);
  return devices;
}

std::unique_ptr<HidDevice> HidapiPlatform::Open(const std::string& path, HidOpenError* error) {
  hid_device* handle = hid_open_path(path.c_str());
  if (!handle) {
    bool denied = access(path.c_str(), R_OK | W_OK) != 0 && (errno == EACCES || errno == EPERM);
    if (error) *error = denied ? HidOpenError::AccessDenied : HidOpenError::Failed;
    return nullptr;
  }
  if (error) *error = HidOpenError::None;
  return std::make_unique<HidapiDevice>(handle, LayoutOf(path));
}

}  // namespace rc
