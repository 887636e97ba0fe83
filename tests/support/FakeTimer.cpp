#include "support/FakeTimer.h"

#include "timerlink/Reports.h"

namespace rc::test {
namespace {

class FakeTimerDevice : public HidDevice {
 public:
  explicit FakeTimerDevice(FakeTimer& timer) : timer_(timer) {}
  size_t OutputReportLength() const override { return kDefaultReportLength; }
  bool SetFeature(const std::vector<uint8_t>&) override { return timer_.plugged; }
  bool Write(const std::vector<uint8_t>& report) override {
    if (!timer_.plugged) return false;
    if (report.size() >= 3 && report[2] == kSendMemoryCommand) {
      ++timer_.memoryRequests;
      timer_.Send(timer_.memory);
    }
    return true;
  }
  HidReadResult Read(std::vector<uint8_t>& buffer, std::chrono::milliseconds) override {
    if (!timer_.plugged) return HidReadResult::Failed;
    if (timer_.reports.empty()) return HidReadResult::TimedOut;
    buffer = MakeInputReport(kDefaultReportLength, timer_.reports.front());
    timer_.reports.pop_front();
    return HidReadResult::Completed;
  }

 private:
  FakeTimer& timer_;
};

}  // namespace

std::vector<HidDeviceInfo> FakeTimer::Enumerate() {
  if (!plugged) return {};
  return {{"fake-timer", kTimerVendorId, kTimerProductId}};
}

std::unique_ptr<HidDevice> FakeTimer::Open(const std::string&, HidOpenError* error) {
  if (!plugged || accessDenied) {
    if (error) *error = accessDenied ? HidOpenError::AccessDenied : HidOpenError::Failed;
    return nullptr;
  }
  if (error) *error = HidOpenError::None;
  return std::make_unique<FakeTimerDevice>(*this);
}

void FakeTimer::Send(const std::string& bytes) {
  for (size_t at = 0; at < bytes.size(); at += kMaxReportData) reports.push_back(bytes.substr(at, kMaxReportData));
}

}  // namespace rc::test
