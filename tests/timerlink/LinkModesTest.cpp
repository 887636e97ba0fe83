// The link on the caller's thread, as most tests drive it, against the link
// on its own thread, as the program runs it: for the same device script the
// window gets the same bytes, the same captions and the timer the same
// commands.
#include <gtest/gtest.h>

#include <optional>

#include "timerlink/Eventually.h"
#include "timerlink/FakeHid.h"
#include "timerlink/TimerLink.h"

namespace rc::test {
namespace {

struct Script {
  const char* what;
  std::vector<PresentDevice> devices;
  std::vector<FakeRead> answers;  // what the timer sends once asked for its memory
};

// What the window saw: the caption once the link had settled at start-up and
// again after the memory request, the request's fate, and the bytes received.
struct Seen {
  std::string startCaption, endCaption;
  bool sent = false;
  std::string bytes;
  std::vector<Report> writes;
};

std::string Caption(LinkState state) {
  const char* caption = LinkStateCaption(state);
  return caption ? caption : "";
}

bool IsAbsent(LinkState state) { return state == LinkState::NotFound || state == LinkState::AccessDenied; }

// Ticks until the timer has been given `writes` commands, has sent all it
// was given and the link has timed out since (or the timer is absent).
LinkState TickUntilSettled(TimerLink& link, FakeHidPlatform& hid, size_t writes, bool ownThread, std::string& bytes) {
  // A link on its own thread opens the timer again after each time-out: an
  // opening after the last report was read proves that report was handed on
  // and the time-out after it shown.
  std::optional<size_t> openedWhenQuiet;
  LinkState state = LinkState::Searching;
  EXPECT_TRUE(Eventually([&] {
    size_t opened;
    {
      std::lock_guard lock(hid.mutex);
      opened = hid.opened.size();
    }
    LinkPoll poll = link.Poll();
    for (const Report& report : poll.reports) bytes += ReportData(report);
    state = poll.state;
    if (IsAbsent(state)) return true;
    std::lock_guard lock(hid.mutex);
    if (!hid.reads.empty() || hid.writes.size() != writes) return false;
    if (!ownThread) return state == LinkState::ReadTimeout;
    if (!openedWhenQuiet) openedWhenQuiet = hid.opened.size();
    return opened > *openedWhenQuiet && state == LinkState::ReadTimeout;
  }));
  return state;
}

Seen RunScript(const Script& script, bool ownThread) {
  FakeHidPlatform hid;
  hid.devices = script.devices;
  hid.answers = std::deque<FakeRead>(script.answers.begin(), script.answers.end());
  hid.sleepOnTimeOut = true;
  Seen seen;
  {
    TimerLink link(hid, ownThread);
    link.Open();
    std::string before;
    seen.startCaption = Caption(TickUntilSettled(link, hid, 0, ownThread, before));
    link.DiscardReceived();
    seen.sent = link.Send(kSendMemoryCommand);
    seen.endCaption = Caption(TickUntilSettled(link, hid, seen.sent ? 1 : 0, ownThread, seen.bytes));
  }
  seen.writes = hid.writes;
  return seen;
}

std::vector<FakeRead> Reports(int count) {
  std::vector<FakeRead> reads;
  for (int i = 0; i < count; ++i) {
    reads.push_back(Completed(InputReport(static_cast<uint8_t>(1 + i % 7), {uint8_t(i), uint8_t(i + 1), uint8_t(i + 2),
                                                                          uint8_t(i + 3), 4, 5, 6})));
  }
  return reads;
}

TEST(LinkModes, TheSameScriptGivesTheSameBytesCaptionsAndCommands) {
  std::vector<FakeRead> brokenUpload = Reports(3);
  brokenUpload.push_back(Failed());
  for (const FakeRead& read : Reports(2)) brokenUpload.push_back(read);
  const Script scripts[] = {
      {"an upload", {{"t"}}, Reports(5)},
      {"an upload longer than one tick collects", {{"t"}}, Reports(95)},
      {"a failed read midway: reopened, and the upload goes on", {{"t"}}, brokenUpload},
      {"a timer that does not answer", {{"t"}}, {}},
      {"no timer", {}, Reports(2)},
      {"a timer this user may not open", {{"t", kTimerVendorId, kTimerProductId, HidOpenError::AccessDenied}},
       Reports(2)},
  };
  for (const Script& script : scripts) {
    SCOPED_TRACE(script.what);
    Seen here = RunScript(script, false);
    Seen threaded = RunScript(script, true);
    EXPECT_EQ(here.startCaption, threaded.startCaption);
    EXPECT_EQ(here.endCaption, threaded.endCaption);
    EXPECT_EQ(here.sent, threaded.sent);
    EXPECT_EQ(here.bytes, threaded.bytes);
    EXPECT_EQ(here.writes, threaded.writes);
    // Not equal by both being empty: the script's reports all arrived.
    std::string expected;
    if (here.sent) {
      for (const FakeRead& read : script.answers) {
        if (read.result == HidReadResult::Completed) expected += ReportData(read.report);
      }
    }
    EXPECT_EQ(here.bytes, expected);
  }
}

}  // namespace
}  // namespace rc::test
