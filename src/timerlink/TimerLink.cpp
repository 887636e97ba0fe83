#include "timerlink/TimerLink.h"

#include <algorithm>

namespace rc {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

bool IsAbsent(LinkState state) { return state == LinkState::NotFound || state == LinkState::AccessDenied; }

}  // namespace

TimerLink::TimerLink(HidPlatform& platform, bool ownThread) : core_(platform), ownThread_(ownThread) {}

TimerLink::~TimerLink() { Close(); }

bool TimerLink::Open() {
  if (!ownThread_) return OpenIfClosed();
  if (!thread_.joinable()) thread_ = std::thread(&TimerLink::Run, this);
  std::lock_guard lock(mutex_);
  return open_;
}

void TimerLink::Close() {
  if (ownThread_ && thread_.joinable()) {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  core_.Close();
  std::lock_guard lock(mutex_);
  stopping_ = false;
  open_ = false;
}

LinkState TimerLink::State() const {
  std::lock_guard lock(mutex_);
  return shownState_;
}

LinkPoll TimerLink::Poll() {
  if (ownThread_) {
    Open();
  } else {
    ReadForOneTick();
  }
  LinkPoll poll;
  std::lock_guard lock(mutex_);
  size_t count = std::min(kReportsPerPoll, received_.size());
  for (size_t i = 0; i < count; ++i) {
    poll.reports.push_back(std::move(received_.front()));
    received_.pop_front();
  }
  poll.state = shownState_;
  poll.open = open_;
  return poll;
}

bool TimerLink::Send(uint8_t command) {
  Open();
  {
    std::lock_guard lock(mutex_);
    if (IsAbsent(shownState_)) return false;
    commands_.push_back(command);
  }
  if (ownThread_) {
    wake_.notify_all();
  } else {
    WriteQueuedCommands();
  }
  return true;
}

void TimerLink::DiscardReceived() {
  std::lock_guard lock(mutex_);
  received_.clear();
  discardAtNextCommand_ = true;
}

size_t TimerLink::QueuedReports() const {
  std::lock_guard lock(mutex_);
  return received_.size();
}

void TimerLink::Run() {
  Report buffer;
  for (;;) {
    {
      std::lock_guard lock(mutex_);
      if (stopping_) break;
    }
    WriteQueuedCommands();
    if (OpenIfClosed()) {
      ReadOneReport(buffer, kWakeInterval);
      continue;
    }
    std::unique_lock lock(mutex_);
    wake_.wait_for(lock, kSearchInterval, [this] { return stopping_ || !commands_.empty(); });
  }
  core_.Close();
}

void TimerLink::ReadForOneTick() {
  Report buffer;
  while (QueuedReports() < kReportsPerPoll && OpenIfClosed() && ReadOneReport(buffer, kReportTimeout)) {
  }
}

bool TimerLink::OpenIfClosed() {
  bool open = core_.IsOpen() || core_.Open();
  Publish();
  return open;
}

bool TimerLink::ReadOneReport(Report& buffer, milliseconds slice) {
  auto deadline = steady_clock::now() + kReportTimeout;
  milliseconds left = kReportTimeout;
  for (;;) {
    milliseconds wait = std::min(slice, left);
    HidReadResult result = core_.Read(buffer, wait);
    if (result == HidReadResult::Completed) {
      core_.NoteCompletedRead();
      {
        std::lock_guard lock(mutex_);
        if (received_.size() >= kMaxQueuedReports) received_.pop_front();
        received_.push_back(buffer);
      }
      Publish();
      return true;
    }
    // The slice that was given all the time left ends the read when it times out.
    if (result == HidReadResult::Failed || wait >= left) {
      core_.EndAfterFailedRead(result);
      Publish();
      return false;
    }
    bool commandWaiting;
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return false;
      commandWaiting = !commands_.empty();
    }
    if (commandWaiting) WriteQueuedCommands();
    left = std::max(std::chrono::duration_cast<milliseconds>(deadline - steady_clock::now()), milliseconds(0));
  }
}

void TimerLink::WriteQueuedCommands() {
  std::deque<uint8_t> commands;
  {
    std::lock_guard lock(mutex_);
    commands.swap(commands_);
  }
  for (uint8_t command : commands) {
    if (!core_.IsOpen() && !core_.Open()) {
      Publish();
      continue;
    }
    {
      std::lock_guard lock(mutex_);
      if (discardAtNextCommand_) received_.clear();
      discardAtNextCommand_ = false;
    }
    core_.Send(command);
  }
}

void TimerLink::Publish() {
  LinkState state = core_.State();
  std::lock_guard lock(mutex_);
  open_ = core_.IsOpen();
  if (IsAbsent(state)) {
    readFinished_ = false;
    shownState_ = state;
  } else if (state != LinkState::Connected) {
    readFinished_ = true;
    shownState_ = state;
  } else if (!readFinished_) {
    // Reopening after a time-out keeps showing the time-out, as the poll of
    // an idle timer does.
    shownState_ = state;
  }
}

}  // namespace rc
