#include "timerlink/LinkCore.h"

namespace rc {

const char* LinkStateCaption(LinkState state) {
  switch (state) {
    case LinkState::Searching: return nullptr;
    case LinkState::NotFound: return "USB Not Found ";
    case LinkState::AccessDenied: return "USB Access Denied ";
    case LinkState::Connected: return "USB Connected ";
    case LinkState::CommunicationOk: return "USB Communication OK";
    case LinkState::ReadTimeout: return "Readfile Timeout ";
    case LinkState::ReadError: return "Readfile Undefined Error";
  }
  return nullptr;
}

bool LinkCore::Open() {
  device_.reset();
  bool denied = false;
  for (const HidDeviceInfo& info : platform_.Enumerate()) {
    if (info.vendorId != kTimerVendorId || info.productId != kTimerProductId) continue;
    HidOpenError error = HidOpenError::None;
    device_ = platform_.Open(info.path, &error);
    if (device_) break;
    denied = denied || error == HidOpenError::AccessDenied;
  }
  if (!device_) {
    state_ = denied ? LinkState::AccessDenied : LinkState::NotFound;
    return false;
  }
  device_->SetFeature(Report(kLinkSettingsReport.begin(), kLinkSettingsReport.end()));
  state_ = LinkState::Connected;
  return true;
}

HidReadResult LinkCore::Read(Report& buffer, std::chrono::milliseconds timeout) {
  if (!device_) return HidReadResult::Failed;
  buffer.resize(device_->OutputReportLength());
  return device_->Read(buffer, timeout);
}

void LinkCore::EndAfterFailedRead(HidReadResult result) {
  state_ = result == HidReadResult::TimedOut ? LinkState::ReadTimeout : LinkState::ReadError;
  Close();
}

bool LinkCore::Send(uint8_t command) {
  if (!device_) return false;
  device_->Write(MakeOutputReport(device_->OutputReportLength(), command));
  return true;
}

}  // namespace rc
