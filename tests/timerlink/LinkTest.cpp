// The timer link on the test's thread, as each tick drives it: discovery,
// the reports of one poll, closing after a failed read and the next poll's
// new search, and the memory request.
#include <gtest/gtest.h>

#include "timerlink/FakeHid.h"
#include "timerlink/TimerLink.h"

namespace rc::test {
namespace {

using std::chrono::milliseconds;

const Report kSettings = {0x00, 0x80, 0x25, 0x00, 0x00, 0x03};

PresentDevice Timer(const std::string& path) { return {path}; }

std::string Caption(LinkState state) {
  const char* caption = LinkStateCaption(state);
  return caption ? caption : "";
}

TEST(Discovery, FirstDeviceWithTheTimersIdsWins) {
  struct Case {
    const char* what;
    std::vector<PresentDevice> devices;
    bool found;
    std::vector<std::string> opened;
    std::string caption;
  } cases[] = {
      {"two timers: the lower index, and the search stops",
       {{"mouse", 0x046D, 0xC077}, Timer("a"), Timer("b")},
       true,
       {"a"},
       "USB Connected "},
      {"right vendor, wrong product", {{"other", kTimerVendorId, 0x5501}, Timer("b")}, true, {"b"}, "USB Connected "},
      {"the first cannot be opened",
       {{"a", kTimerVendorId, kTimerProductId, HidOpenError::Failed}, Timer("b")},
       true,
       {"b"},
       "USB Connected "},
      {"no devices at all", {}, false, {}, "USB Not Found "},
      {"only other devices", {{"mouse", 0x046D, 0xC077}}, false, {}, "USB Not Found "},
      {"present but not ours to open",
       {{"a", kTimerVendorId, kTimerProductId, HidOpenError::AccessDenied}},
       false,
       {},
       "USB Access Denied "},
      {"a denied one and an open one",
       {{"a", kTimerVendorId, kTimerProductId, HidOpenError::AccessDenied}, Timer("b")},
       true,
       {"b"},
       "USB Connected "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FakeHidPlatform hid;
    hid.devices = c.devices;
    TimerLink link(hid, false);
    EXPECT_EQ(link.Open(), c.found);
    EXPECT_EQ(hid.opened, c.opened);
    EXPECT_EQ(Caption(link.State()), c.caption);
    EXPECT_EQ(hid.features, c.found ? std::vector<Report>{kSettings} : std::vector<Report>{});
  }
}

TEST(Polling, CountByteGivesTheDataBytes) {
  struct Case {
    const char* what;
    Report report;
    size_t reportLength;
    std::vector<uint8_t> stored;
  } cases[] = {
      {"three bytes", InputReport(3, {10, 20, 30, 99, 99, 99, 99}), 9, {10, 20, 30}},
      {"0x08: only the low three bits count", InputReport(0x08, {1, 2, 3, 4, 5, 6, 7}), 9, {}},
      {"0xFF: seven bytes", InputReport(0xFF, {1, 2, 3, 4, 5, 6, 7}), 9, {1, 2, 3, 4, 5, 6, 7}},
      {"a count beyond a short report", InputReport(7, {1, 2, 3}), 5, {1, 2, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FakeHidPlatform hid;
    hid.devices = {{"t", kTimerVendorId, kTimerProductId, HidOpenError::None, c.reportLength}};
    hid.reads = {Completed(c.report)};
    TimerLink link(hid, false);
    const LinkPoll poll = link.Poll();
    ASSERT_EQ(poll.reports.size(), 1u);
    // After a reset the first byte lands at position 1; the ring holds nothing else.
    ReceiveRingBytes ring;
    ring.fill(0xEE);
    uint16_t writeIndex = 0;
    StoreReportBytes(ring, writeIndex, poll.reports[0]);
    EXPECT_EQ(writeIndex, c.stored.size());
    for (size_t k = 0; k < c.stored.size(); ++k) EXPECT_EQ(ring[k + 1], c.stored[k]);
    EXPECT_EQ(ring[c.stored.size() + 1], 0xEE);
    EXPECT_EQ(ring[0], 0xEE);
  }
}

TEST(Polling, RingWrapsAfterPosition4095) {
  ReceiveRingBytes ring{};
  uint16_t writeIndex = 4094;
  StoreReportBytes(ring, writeIndex, InputReport(3, {7, 8, 9}));
  EXPECT_EQ(ring[4095], 7);
  EXPECT_EQ(ring[0], 8);
  EXPECT_EQ(ring[1], 9);
  EXPECT_EQ(writeIndex, 1);
}

TEST(Polling, ReadsUpToFortyReportsOfHalfASecondEach) {
  FakeHidPlatform hid;
  hid.devices = {Timer("t")};
  for (uint8_t i = 0; i < 41; ++i) hid.reads.push_back(Completed(InputReport(1, {i})));
  TimerLink link(hid, false);
  LinkPoll poll = link.Poll();
  EXPECT_EQ(Caption(poll.state), "USB Communication OK");
  EXPECT_TRUE(poll.open);
  ASSERT_EQ(poll.reports.size(), 40u);
  for (uint8_t i = 0; i < 40; ++i) EXPECT_EQ(ReportData(poll.reports[i]), std::string(1, static_cast<char>(i)));
  EXPECT_EQ(hid.readTimeouts, std::vector<milliseconds>(40, milliseconds(500)));
  poll = link.Poll();  // the 41st, then a time-out
  ASSERT_EQ(poll.reports.size(), 1u);
  EXPECT_EQ(ReportData(poll.reports[0]), "\x28");
  EXPECT_EQ(Caption(poll.state), "Readfile Timeout ");
}

TEST(Polling, FailedReadClosesAndTheNextPollReopens) {
  struct Case {
    FakeRead ending;
    std::string caption;
  } cases[] = {{TimedOut(), "Readfile Timeout "}, {Failed(), "Readfile Undefined Error"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    FakeHidPlatform hid;
    hid.devices = {Timer("t")};
    hid.reads = {Completed(InputReport(2, {5, 6})), c.ending, Completed(InputReport(1, {7}))};
    TimerLink link(hid, false);
    LinkPoll poll = link.Poll();
    EXPECT_EQ(Caption(poll.state), c.caption);
    EXPECT_FALSE(poll.open);
    EXPECT_EQ(hid.openDevices, 0);
    ASSERT_EQ(poll.reports.size(), 1u);  // what arrived before is handed on
    EXPECT_EQ(ReportData(poll.reports[0]), "\x05\x06");

    poll = link.Poll();  // a full search, a new open and new link settings
    EXPECT_EQ(hid.enumerations, 2);
    EXPECT_EQ(hid.opened.size(), 2u);
    EXPECT_EQ(hid.features.size(), 2u);
    ASSERT_EQ(poll.reports.size(), 1u);
    EXPECT_EQ(ReportData(poll.reports[0]), "\x07");
  }
}

TEST(Polling, AbsentTimerIsSearchedForOnEveryPoll) {
  FakeHidPlatform hid;
  TimerLink link(hid, false);
  link.Poll();
  EXPECT_EQ(Caption(link.Poll().state), "USB Not Found ");
  EXPECT_EQ(hid.enumerations, 2);
  hid.devices = {Timer("late")};
  EXPECT_EQ(Caption(link.Poll().state), "Readfile Timeout ");  // found, and idle
  EXPECT_EQ(hid.opened, std::vector<std::string>{"late"});
}

TEST(MemoryRequest, IsPaddedToTheReportLength) {
  for (size_t length : {9u, 65u}) {
    FakeHidPlatform hid;
    hid.devices = {{"t", kTimerVendorId, kTimerProductId, HidOpenError::None, length}};
    TimerLink link(hid, false);
    EXPECT_TRUE(link.Send(kSendMemoryCommand));
    Report expected(length, 0);
    expected[1] = 1;
    expected[2] = 254;
    EXPECT_EQ(hid.writes, std::vector<Report>{expected});
  }
  FakeHidPlatform none;
  TimerLink link(none, false);
  EXPECT_FALSE(link.Send(kSendMemoryCommand));
  EXPECT_EQ(Caption(link.State()), "USB Not Found ");
}

}  // namespace
}  // namespace rc::test
