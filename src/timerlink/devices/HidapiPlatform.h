// HID devices through hidapi (its hidraw flavour on Linux).
#pragma once

#include "timerlink/HidPlatform.h"

namespace rc {

class HidapiPlatform : public HidPlatform {
 public:
  HidapiPlatform();
  ~HidapiPlatform() override;
  std::vector<HidDeviceInfo> Enumerate() override;
  std::unique_ptr<HidDevice> Open(const std::string& path, HidOpenError* error) override;
};

}  // namespace rc
