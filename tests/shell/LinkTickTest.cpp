// The window's side of the timer link: what each tick shows of the link, Get
// Memory's request, the Print button's blink, and the tick collecting an
// upload from the link running on its own thread, as the program runs it.
#include <gtest/gtest.h>

#include <thread>

#include "base/MemoryImage.h"
#include "support/Coach.h"
#include "timerlink/Eventually.h"
#include "timerlink/SimulatedTimer.h"

namespace rc::test {
namespace {

using namespace std::chrono_literals;

TEST(LinkTick, EachTickShowsTheLinksState) {
  Coach c;
  EXPECT_EQ(c.form.MessUSB.Text(), "USB Not Found ");
  c.timer.plugged = true;
  c.timer.accessDenied = true;
  c.Tick();
  EXPECT_EQ(c.form.MessUSB.Text(), "USB Access Denied ");
  c.timer.accessDenied = false;
  c.Tick();
  EXPECT_EQ(c.form.MessUSB.Text(), "Readfile Timeout ") << "found, and idle";
  // 40 reports in a row within their time-out.
  c.timer.Send(std::string(7 * 45, 'x'));
  c.Tick();
  EXPECT_EQ(c.form.MessUSB.Text(), "USB Communication OK");
  // Unplugged while reports are due: the read fails, the next tick searches.
  c.timer.plugged = false;
  c.Tick();
  EXPECT_EQ(c.form.MessUSB.Text(), "Readfile Undefined Error");
  c.Tick();
  EXPECT_EQ(c.form.MessUSB.Text(), "USB Not Found ");
  EXPECT_TRUE(c.Messages().empty());
}

const char* const kHistory = "Team_01-15-2024_10_05_AM_.txt";

// Group Team with one history of three rows, on screen in score entry.
struct TeamInScoreEntry : Coach {
  TeamInScoreEntry() : Coach(Start::Later) {
    PutGroup("Team.txt", {{"3", "Lee Ray"}, {"7", "Kim Doe"}});
    PutHistory(kHistory, {{1, 3, 0, 1, 0, 1, {"12.500"}}, {2, 7, 5, 1, 2, 1, {"11.900"}}, {3, 3, 0, 1, 1, 8, {"40"}}});
    StartProgram();
    clock.now = {2024, 1, 15, 10, 30, 0};
    PickGroup("Team.txt");
    PickHistory(kHistory);
    Press(form.Command_Score);
  }
};

// Get Memory without a timer sends nothing, and prepares for the upload all the same.
TEST(LinkTick, GetMemoryEndsTheModesAndEmptiesTheTableWithOrWithoutATimer) {
  for (bool plugged : {false, true}) {
    SCOPED_TRACE(plugged ? "timer plugged in" : "no timer");
    TeamInScoreEntry c;
    c.timer.plugged = plugged;
    ASSERT_TRUE(c.Lit(c.form.Command_Score));
    c.Press(c.form.GetMemory);
    EXPECT_EQ(c.timer.memoryRequests, plugged ? 1 : 0);
    EXPECT_EQ(c.form.MessUSB.Text(), plugged ? "USB Connected " : "USB Not Found ");
    EXPECT_EQ(c.EntryCaptions(), (std::vector<std::string>{"Athlete #", "Name", "Age", "Height", "Weight", "Misc"}));
    EXPECT_EQ(c.LitButtons(), (std::vector<std::string>{"Command_TestZozezov", "Command_Finish"}));
    EXPECT_FALSE(c.CanvasLineWith("12.500"));
    EXPECT_FALSE(c.CanvasLineWith("11.900"));
    EXPECT_EQ(c.form.Combo2.Text(), "");
    EXPECT_TRUE(c.Messages().empty());
  }
}

// Nothing of the table shown before Get Memory stays: a row the upload does
// not mention is empty, keys and values, as decode-raw makes it.
TEST(LinkTick, RowsTheUploadDoesNotMentionKeepNothingOfTheTableBefore) {
  TeamInScoreEntry c;
  c.GetMemory(MemoryImageBuilder().ByteAmount({1, 7, 0, 0}, 21).ByteAmount({3, 3, 0, 0}, 25).Finish());
  const std::string stored = "Team_01-15-2024_10_30_AM_.txt";
  ASSERT_EQ(c.LastMessage(), stored + " Is Updated");
  const auto rows = c.StoredRows(stored);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1].keys, (std::array<int16_t, 6>{}));
  EXPECT_EQ(rows[1].values, (std::array<int32_t, 9>{}));
  EXPECT_EQ(rows[0].values[0], 21);
  EXPECT_EQ(rows[2].values[0], 25);
}

// Printing a start list blinks Print: lit on ticks 1, 3, ..., 19, then in
// its normal colour.
TEST(LinkTick, TwentyTicksGiveTenFlashesAndEndInTheNormalColour) {
  Coach c(Coach::Start::Later);
  c.PutGroup("Team.txt", {{"3", "Lee Ray"}});
  c.StartProgram();
  c.PickGroup("Team.txt");
  c.Press(c.form.PrintC);
  ASSERT_EQ(c.printer.finished, 1);
  for (int tick = 1; tick <= 22; ++tick) {
    c.Tick();
    EXPECT_EQ(c.Lit(c.form.PrintC), tick <= 19 && tick % 2 == 1) << "tick " << tick;
  }
}

// The program as it runs: the link on its own thread, the simulated timer
// at a fast pace, and the ticks collecting the upload.
TEST(LinkTick, GetMemoryWithTheLinkOnItsOwnThreadStoresTheUpload) {
  auto timer = MakeSimulatedTimer(SampleMemoryImage(), 20000);
  Coach c(Coach::LinkThread{*timer}, Coach::Start::Later);
  c.PutGroup("Team.txt", {{"1", "Ann Lu"}});
  c.StartProgram();
  c.PickGroup("Team.txt");
  ASSERT_TRUE(Eventually([&] {
    c.Tick();
    return c.form.MessUSB.Text() != "USB Not Found ";
  }));
  c.Press(c.form.GetMemory);
  ASSERT_TRUE(Eventually([&] {
    c.Tick();
    std::this_thread::sleep_for(10ms);
    return !c.Messages().empty();
  }));
  const std::string stored = "Team_01-15-2024_10_05_AM_.txt";
  EXPECT_EQ(c.Messages(), std::vector<std::string>{stored + " Is Updated"});
  const auto rows = c.StoredRows(stored);
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows[6].keys[5], 4);
  EXPECT_EQ(rows[6].values[0], 12345);
  EXPECT_EQ(rows[4].values[0], 42);
  EXPECT_EQ(c.Read(c.TimerData("Raw") / "Team_01-15-2024_10_05_AM_.bin"), SampleMemoryImage());
  c.Press(c.form.Exit);
  EXPECT_TRUE(c.Ended());
}

}  // namespace
}  // namespace rc::test
