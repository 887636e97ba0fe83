// Placeholder: replaced when the timer link lands.
#include "timerlink/SimulatedTimer.h"

namespace rc {
namespace {
class Nothing : public HidPlatform {
 public:
  std::vector<HidDeviceInfo> Enumerate() override { return {}; }
  std::unique_ptr<HidDevice> Open(const std::string&, HidOpenError* error) override {
    if (error) *error = HidOpenError::Failed;
    return nullptr;
  }
};
}  // namespace

std::unique_ptr<HidPlatform> MakeSimulatedTimerPlatform(const std::optional<std::string>&, std::string*) {
  return std::make_unique<Nothing>();
}

}  // namespace rc
