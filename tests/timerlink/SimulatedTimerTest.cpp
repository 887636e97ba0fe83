// The simulated timer behind the link: silent until asked, then its memory.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/TempFolder.h"
#include "timerlink/TimerLink.h"
#include "base/MemoryImage.h"
#include "timerlink/SimulatedTimer.h"

namespace rc::test {
namespace {

namespace fs = std::filesystem;

std::string Upload(HidPlatform& timer) {
  TimerLink link(timer, false);
  EXPECT_TRUE(link.Open());
  EXPECT_TRUE(link.Poll().reports.empty());  // nothing without the request: a time-out
  EXPECT_TRUE(link.Open());
  EXPECT_TRUE(link.Send(kSendMemoryCommand));
  std::string data;
  for (int tick = 0; tick < 10; ++tick) {
    LinkPoll poll = link.Poll();
    for (const Report& report : poll.reports) data += ReportData(report);
    if (poll.state == LinkState::ReadTimeout) break;
  }
  return data;
}

TEST(SimulatedTimer, SendsTheFileItWasGiven) {
  std::string path = (fs::path(RC_FIXTURES_DIR) / "uploads" / "two-athletes.bin").string();
  std::string error;
  auto timer = MakeSimulatedTimerPlatform(path, &error);
  ASSERT_TRUE(timer) << error;
  EXPECT_EQ(Upload(*timer), ReadBytes(path));
}

TEST(SimulatedTimer, SendsTheSampleMemoryWithoutAFile) {
  std::string error;
  auto timer = MakeSimulatedTimerPlatform(std::nullopt, &error);
  ASSERT_TRUE(timer);
  EXPECT_EQ(Upload(*timer), SampleMemoryImage());
}

TEST(SimulatedTimer, UnreadableFileIsReported) {
  TempFolder folder;
  std::string error;
  EXPECT_FALSE(MakeSimulatedTimerPlatform(folder / "missing.bin", &error));
  EXPECT_NE(error.find("missing.bin"), std::string::npos);
}

TEST(SimulatedTimer, KeepsTheTimersPace) {
  SimulatedTimer timer(std::string(960, 'x'));
  auto start = std::chrono::steady_clock::now();
  timer.ReceiveCommand(kSendMemoryCommand, start);
  EXPECT_EQ(timer.DueTime(960) - start, std::chrono::seconds(1));
  EXPECT_EQ(timer.DueTime(96) - start, std::chrono::milliseconds(100));
  timer.ReceiveCommand(17, start);  // other commands do nothing
  EXPECT_EQ(timer.Remaining(), 960u);
}

}  // namespace
}  // namespace rc::test
