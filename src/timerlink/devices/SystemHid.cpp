#include "timerlink/devices/SystemHid.h"

#include <set>

#include "timerlink/devices/HidapiPlatform.h"
#include "timerlink/devices/SerialPlatform.h"

namespace rc {
namespace {

// HID devices first, then the serial ports of bridges the kernel gave to its
// USB-serial driver; the first device with the timer's IDs wins.
class SystemHidPlatform : public HidPlatform {
 public:
  std::vector<HidDeviceInfo> Enumerate() override {
    std::vector<HidDeviceInfo> devices = hid_.Enumerate();
    serialPaths_.clear();
    for (HidDeviceInfo& port : serial_.Enumerate()) {
      serialPaths_.insert(port.path);
      devices.push_back(std::move(port));
    }
    return devices;
  }

  std::unique_ptr<HidDevice> Open(const std::string& path, HidOpenError* error) override {
    return serialPaths_.count(path) ? serial_.Open(path, error) : hid_.Open(path, error);
  }

 private:
  HidapiPlatform hid_;
  SerialPlatform serial_;
  std::set<std::string> serialPaths_;
};

}  // namespace

std::unique_ptr<HidPlatform> MakeSystemHidPlatform() { return std::make_unique<SystemHidPlatform>(); }

}  // namespace rc
