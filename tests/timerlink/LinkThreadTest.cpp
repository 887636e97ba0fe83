// The link on its own thread: each poll only collects what has arrived.
#include <gtest/gtest.h>

#include "timerlink/Eventually.h"
#include "timerlink/FakeHid.h"
#include "timerlink/SimulatedTimer.h"
#include "timerlink/TimerLink.h"

namespace rc::test {
namespace {

using namespace std::chrono_literals;

std::string Data(const std::vector<Report>& reports) {
  std::string data;
  for (const Report& report : reports) data += ReportData(report);
  return data;
}

TEST(LinkThread, WholeUploadArrivesInOrderAtMostFortyReportsAPoll) {
  std::string image;
  for (int i = 0; i < 7 * 100; ++i) image.push_back(static_cast<char>(i * 37));
  auto timer = MakeSimulatedTimer(image, 1e6);  // far faster than the window collects
  TimerLink link(*timer, true);
  link.Open();
  ASSERT_TRUE(Eventually([&] { return link.State() == LinkState::Connected; }));
  ASSERT_TRUE(link.Send(kSendMemoryCommand));
  ASSERT_TRUE(Eventually([&] { return link.QueuedReports() == 100; }));

  std::string received;
  for (size_t expected : {40u, 40u, 20u, 0u}) {
    LinkPoll poll = link.Poll();
    EXPECT_EQ(poll.reports.size(), expected);
    EXPECT_EQ(poll.state, LinkState::CommunicationOk);
    received += Data(poll.reports);
  }
  EXPECT_EQ(received, image);
}

TEST(LinkThread, IdleTimerShowsTheTimeOutAndStaysOpenable) {
  FakeHidPlatform hid;
  hid.devices = {{"t"}};
  hid.sleepOnTimeOut = true;
  TimerLink link(hid, true);
  link.Open();
  ASSERT_TRUE(Eventually([&] { return link.State() == LinkState::ReadTimeout; }));
  ASSERT_TRUE(Eventually([&] {
    std::lock_guard lock(hid.mutex);
    return hid.opened.size() >= 2;  // closed after the time-out and searched for again
  }));
  EXPECT_EQ(link.Poll().state, LinkState::ReadTimeout);
  std::lock_guard lock(hid.mutex);
  for (auto timeout : hid.readTimeouts) EXPECT_LE(timeout, 500ms);
}

TEST(LinkThread, AbsentTimerDropsTheCommand) {
  FakeHidPlatform none;  // no devices at all
  TimerLink link(none, true);
  link.Open();
  ASSERT_TRUE(Eventually([&] { return link.State() == LinkState::NotFound; }));
  EXPECT_FALSE(link.Send(kSendMemoryCommand));
  EXPECT_FALSE(link.Poll().open);
}

TEST(LinkThread, GetMemoryDiscardsWhatCameBefore) {
  FakeHidPlatform hid;
  hid.devices = {{"t"}};
  hid.sleepOnTimeOut = true;
  hid.reads = {Completed(InputReport(2, {1, 2})), Completed(InputReport(1, {3}))};
  hid.answers = {Completed(InputReport(2, {8, 9}))};
  TimerLink link(hid, true);
  link.Open();
  ASSERT_TRUE(Eventually([&] { return link.QueuedReports() == 2; }));
  link.DiscardReceived();
  ASSERT_TRUE(link.Send(kSendMemoryCommand));
  ASSERT_TRUE(Eventually([&] { return link.QueuedReports() == 1; }));
  EXPECT_EQ(Data(link.Poll().reports), "\x08\x09");
  std::lock_guard lock(hid.mutex);
  EXPECT_EQ(hid.writes.size(), 1u);
}

}  // namespace
}  // namespace rc::test
