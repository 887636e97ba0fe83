// The timer link itself, synchronous: discovery and opening, one report at a
// time with its time-out, and the memory request. TimerLink runs it.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "timerlink/HidPlatform.h"
#include "timerlink/Reports.h"

namespace rc {

// What MessUSB shows. Searching: the link thread has not looked yet.
enum class LinkState { Searching, NotFound, AccessDenied, Connected, CommunicationOk, ReadTimeout, ReadError };

// The caption for a state; nullptr for Searching, which leaves MessUSB as it is.
const char* LinkStateCaption(LinkState state);

struct LinkPoll {
  std::vector<Report> reports;  // in the order they arrived
  LinkState state = LinkState::Searching;
  bool open = false;
};

inline constexpr std::chrono::milliseconds kReportTimeout{500};
inline constexpr size_t kReportsPerPoll = 40;

class LinkCore {
 public:
  explicit LinkCore(HidPlatform& platform) : platform_(platform) {}

  // Searches the devices in index order and opens the first one with the
  // timer's IDs, then sends the link settings. State: Connected, NotFound, or
  // AccessDenied when a device with the IDs is there but may not be opened.
  bool Open();
  void Close() { device_.reset(); }
  bool IsOpen() const { return device_ != nullptr; }
  LinkState State() const { return state_; }
  size_t ReportLength() const { return device_ ? device_->OutputReportLength() : kDefaultReportLength; }

  // One input report; Failed when the link is closed. The link stays open:
  // EndAfterFailedRead closes it.
  HidReadResult Read(Report& buffer, std::chrono::milliseconds timeout);
  void NoteCompletedRead() { state_ = LinkState::CommunicationOk; }
  // Shows the time-out or the failure and closes the link; the next poll reopens it.
  void EndAfterFailedRead(HidReadResult result);

  // Writes the output report carrying the command; false when the link is closed.
  bool Send(uint8_t command);

 private:
  HidPlatform& platform_;
  std::unique_ptr<HidDevice> device_;
  LinkState state_ = LinkState::NotFound;
};

}  // namespace rc
