// The timer on Linux when the kernel binds its HID-to-serial bridge to the
// USB-serial driver: a /dev/ttyUSB* port carrying the plain byte stream.
#pragma once

#include <string>

#include "timerlink/HidPlatform.h"

namespace rc {

struct SerialPlatformFolders {
  std::string sysfs = "/sys";  // ports are listed under class/tty
  std::string dev = "/dev";    // where the port's device file is
};

// Ports appear as HID devices: the feature report sets the port up (9600
// baud, 8 data bits, no parity, one stop bit), an output report's data bytes
// are written as they are, and received bytes come back as input reports of
// at most seven data bytes.
class SerialPlatform : public HidPlatform {
 public:
  explicit SerialPlatform(SerialPlatformFolders folders = {}) : folders_(std::move(folders)) {}
  // ttyUSB ports in number order, with the USB IDs of the device they belong to.
  std::vector<HidDeviceInfo> Enumerate() override;
  std::unique_ptr<HidDevice> Open(const std::string& path, HidOpenError* error) override;

 private:
  SerialPlatformFolders folders_;
};

}  // namespace rc
