// The timer link driven through the window's handlers, on the test's thread.
#include <gtest/gtest.h>

#include "support/TestForm.h"
#include "timerlink/FakeHid.h"

namespace rc::test {
namespace {

using std::chrono::milliseconds;

const Report kSettings = {0x00, 0x80, 0x25, 0x00, 0x00, 0x03};

PresentDevice Timer(const std::string& path) { return {path}; }

TEST(Discovery, FirstDeviceWithTheTimersIdsWins) {
  struct Case {
    const char* what;
    std::vector<PresentDevice> devices;
    bool found;
    std::vector<std::string> opened;
    std::string caption;
  } cases[] = {
      {"two timers: the lower index, and the search stops",
       {{"mouse", 0x046D, 0xC077}, Timer("a"), Timer("b")}, true, {"a"}, "USB Connected "},
      {"right vendor, wrong product", {{"other", kTimerVendorId, 0x5501}, Timer("b")}, true, {"b"}, "USB Connected "},
      {"the first cannot be opened", {{"a", kTimerVendorId, kTimerProductId, HidOpenError::Failed}, Timer("b")},
       true, {"b"}, "USB Connected "},
      {"no devices at all", {}, false, {}, "USB Not Found "},
      {"only other devices", {{"mouse", 0x046D, 0xC077}}, false, {}, "USB Not Found "},
      {"present but not ours to open", {{"a", kTimerVendorId, kTimerProductId, HidOpenError::AccessDenied}},
       false, {}, "USB Access Denied "},
      {"a denied one and an open one", {{"a", kTimerVendorId, kTimerProductId, HidOpenError::AccessDenied}, Timer("b")},
       true, {"b"}, "USB Connected "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FakeHidPlatform hid;
    hid.devices = c.devices;
    TestForm t(&hid);
    EXPECT_EQ(t->OpenTimerDevice(), c.found);
    EXPECT_EQ(hid.opened, c.opened);
    EXPECT_EQ(t->MessUSB.Text(), c.caption);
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
    TestForm t(&hid);
    t->ReceiveRing.fill(0xEE);
    t->PollTimer();
    EXPECT_EQ(t->RingWriteIndex, c.stored.size());
    for (size_t k = 0; k < c.stored.size(); ++k) EXPECT_EQ(t->ReceiveRing[k + 1], c.stored[k]);
    EXPECT_EQ(t->ReceiveRing[c.stored.size() + 1], 0xEE);
    EXPECT_EQ(t->ReceiveRing[0], 0xEE);
  }
}

TEST(Polling, RingWrapsAfterPosition4095) {
  FakeHidPlatform hid;
  hid.devices = {Timer("t")};
  hid.reads = {Completed(InputReport(3, {7, 8, 9}))};
  TestForm t(&hid);
  t->RingWriteIndex = 4094;
  t->PollTimer();
  EXPECT_EQ(t->ReceiveRing[4095], 7);
  EXPECT_EQ(t->ReceiveRing[0], 8);
  EXPECT_EQ(t->ReceiveRing[1], 9);
  EXPECT_EQ(t->RingWriteIndex, 1);
}

TEST(Polling, ReadsUpToFortyReportsOfHalfASecondEach) {
  FakeHidPlatform hid;
  hid.devices = {Timer("t")};
  for (uint8_t i = 0; i < 41; ++i) hid.reads.push_back(Completed(InputReport(1, {i})));
  TestForm t(&hid);
  t->PollTimer();
  EXPECT_EQ(t->MessUSB.Text(), "USB Communication OK");
  EXPECT_TRUE(t->DeviceDetected);
  EXPECT_EQ(t->RingWriteIndex, 40);
  EXPECT_EQ(t->ReceiveRing[40], 39);
  EXPECT_EQ(hid.readTimeouts, std::vector<milliseconds>(40, milliseconds(500)));
  t->PollTimer();  // the 41st, then a time-out
  EXPECT_EQ(t->ReceiveRing[41], 40);
  EXPECT_EQ(t->MessUSB.Text(), "Readfile Timeout ");
}

TEST(Polling, FailedReadClosesAndTheNextTickReopens) {
  struct Case {
    FakeRead ending;
    std::string caption;
  } cases[] = {{TimedOut(), "Readfile Timeout "}, {Failed(), "Readfile Undefined Error"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    FakeHidPlatform hid;
    hid.devices = {Timer("t")};
    hid.reads = {Completed(InputReport(2, {5, 6})), c.ending, Completed(InputReport(1, {7}))};
    TestForm t(&hid);
    t->PollTimer();
    EXPECT_EQ(t->MessUSB.Text(), c.caption);
    EXPECT_FALSE(t->DeviceDetected);
    EXPECT_EQ(hid.openDevices, 0);
    EXPECT_EQ(t->RingWriteIndex, 2);  // bytes already stored stay

    t->PollTimer();  // a full search, a new open and new link settings
    EXPECT_EQ(hid.enumerations, 2);
    EXPECT_EQ(hid.opened.size(), 2u);
    EXPECT_EQ(hid.features.size(), 2u);
    EXPECT_EQ(t->RingWriteIndex, 3);
    EXPECT_EQ(t->ReceiveRing[3], 7);
  }
}

TEST(Polling, AbsentTimerIsSearchedForOnEveryTick) {
  FakeHidPlatform hid;
  TestForm t(&hid);
  t->PollTimer();
  t->PollTimer();
  EXPECT_EQ(hid.enumerations, 2);
  EXPECT_EQ(t->MessUSB.Text(), "USB Not Found ");
  hid.devices = {Timer("late")};
  t->PollTimer();
  EXPECT_EQ(hid.opened, std::vector<std::string>{"late"});
  EXPECT_EQ(t->MessUSB.Text(), "Readfile Timeout ");  // an idle timer
}

TEST(Blink, TwentyTicksGiveTenFlashesAndEndInTheNormalColour) {
  TestForm t;
  t->PrintBlinkCount = 20;
  for (int tick = 1; tick <= 21; ++tick) {
    t->Timer1_Timer();
    bool lit = tick <= 19 && tick % 2 == 1;
    EXPECT_EQ(t->PrintC.BackColour(), lit ? ActiveButtonColour : Colour::ButtonFace()) << "tick " << tick;
  }
  EXPECT_EQ(t->PrintBlinkCount, 0);
}

TEST(GetMemory, SendsTheRequestPaddedToTheReportLength) {
  for (size_t length : {9u, 65u}) {
    FakeHidPlatform hid;
    hid.devices = {{"t", kTimerVendorId, kTimerProductId, HidOpenError::None, length}};
    TestForm t(&hid);
    t->GetMemory_Click();
    Report expected(length, 0);
    expected[1] = 1;
    expected[2] = 254;
    EXPECT_EQ(hid.writes, std::vector<Report>{expected});
  }
}

TEST(GetMemory, PreparesTheTablesAndLeavesKeysAndColumnNine) {
  FakeHidPlatform hid;
  TestForm t(&hid);
  Form1& form = t.form();
  for (int row = 1; row <= kMaxResultRows; ++row) {
    for (int c = 0; c < 6; ++c) form.ResultKeys(c, row) = static_cast<int16_t>(row + c);
    for (int c = 0; c < 10; ++c) form.ResultTimes(c, row) = row * 100 + c;
  }
  form.ResultCount = form.RankCount = 12;
  form.ScoreMode = form.RankMode = form.ProfileMode = form.ViewMode = 1;
  form.InstructionsShown = 1;
  form.StartListShown = 1;
  form.RingWriteIndex = 300;
  form.Label_Name.SetText("Score");
  form.Command_Score.SetBackColour(ActiveButtonColour);

  form.GetMemory_Click();

  EXPECT_EQ(form.MessUSB.Text(), "USB Not Found ");  // no request without a timer, the rest all the same
  EXPECT_TRUE(hid.writes.empty());
  EXPECT_EQ(form.DownloadPending, 101);
  EXPECT_EQ(form.RingWriteIndex, 0);
  EXPECT_EQ(form.ResultCount, 0);
  EXPECT_EQ(form.RankCount, 0);
  EXPECT_EQ(form.StartListShown, 0);
  EXPECT_EQ(form.InstructionsShown, 0);
  EXPECT_EQ(form.ScoreMode + form.RankMode + form.ProfileMode + form.ViewMode, 0);
  EXPECT_EQ(form.Label_Name.Text(), "Name");
  EXPECT_EQ(form.Command_Score.BackColour(), Colour::ButtonFace());
  for (int row = 1; row <= kMaxResultRows; ++row) {
    for (int c = 0; c < 6; ++c) ASSERT_EQ(form.ResultKeys(c, row), row + c);
    for (int c = 0; c <= 8; ++c) ASSERT_EQ(form.ResultTimes(c, row), 0);
    ASSERT_EQ(form.ResultTimes(9, row), row * 100 + 9);
  }
}

}  // namespace
}  // namespace rc::test
