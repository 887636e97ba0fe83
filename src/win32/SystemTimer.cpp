#include "win32/SystemTimer.h"

namespace rc {
namespace {

class NoTimer : public HidPlatform {
 public:
  std::vector<HidDeviceInfo> Enumerate() override { return {}; }
  std::unique_ptr<HidDevice> Open(const std::string&, HidOpenError* error) override {
    if (error) *error = HidOpenError::Failed;
    return nullptr;
  }
};

}  // namespace

std::unique_ptr<HidPlatform> MakeSystemTimerPlatform() { return std::make_unique<NoTimer>(); }

}  // namespace rc
