// The timer link as the window sees it. The program runs the link on its own
// thread: the blocking reads run there and each tick only collects what
// arrived. The tests may run the very same steps on the calling thread
// instead, within the tick's poll and the command's send; only the hand-off
// between the two sides differs.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>

#include "timerlink/LinkCore.h"

namespace rc {

class TimerLink {
 public:
  TimerLink(HidPlatform& platform, bool ownThread);
  ~TimerLink();
  TimerLink(const TimerLink&) = delete;
  TimerLink& operator=(const TimerLink&) = delete;

  // Own thread: starts it (once) and tells whether the timer is open now.
  // Otherwise: searches and opens the timer here, unless it is open.
  bool Open();
  // Own thread: stops it; it starts again with the next Open or Poll.
  void Close();
  LinkState State() const;

  // The reports received since the last call (at most 40) and the link's
  // state. Without a thread of its own, the link first reads here until 40
  // reports wait or a read brings none, each read waiting up to 500 ms.
  LinkPoll Poll();

  // false when the timer is known to be absent and the command is dropped.
  // Otherwise the command is written as soon as the link thread can (at
  // once without one).
  bool Send(uint8_t command);

  // Reports received so far, and any that arrive before the next command is
  // written, never reach a poll.
  void DiscardReceived();

  size_t QueuedReports() const;

  // More reports than this waiting for the window means it has stopped
  // collecting them; the oldest are dropped.
  static constexpr size_t kMaxQueuedReports = 4096;
  // How often the link thread looks for a command or a stop while it waits.
  static constexpr std::chrono::milliseconds kWakeInterval{20};
  // How long it waits before searching again for an absent timer.
  static constexpr std::chrono::milliseconds kSearchInterval{250};

 private:
  // The link's side: the same steps on the link thread or the caller's.
  void Run();
  void ReadForOneTick();
  bool OpenIfClosed();
  void WriteQueuedCommands();
  void Publish();
  // One report within 500 ms, asked for in slices of at most `slice`, so that
  // a waiting command or a stop is seen in between. false when none came.
  bool ReadOneReport(Report& buffer, std::chrono::milliseconds slice);

  LinkCore core_;
  bool ownThread_;

  std::thread thread_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::deque<Report> received_;
  std::deque<uint8_t> commands_;
  bool discardAtNextCommand_ = false;
  LinkState shownState_ = LinkState::Searching;
  bool open_ = false;
  bool readFinished_ = false;  // a read has completed or failed since the timer was last found
};

}  // namespace rc
