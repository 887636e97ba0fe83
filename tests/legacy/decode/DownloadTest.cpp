// The download driver: from a complete upload in the ring to the screen,
// the new results history, the raw copy and the message.
#include <gtest/gtest.h>

#include <filesystem>

#include "shell/Form1.h"
#include "support/TestForm.h"
#include "base/MemoryImage.h"

namespace rc::test {
namespace {

namespace fs = std::filesystem;

// Runs a tick while each message box is open, as the window's timer does.
class TickingDialogs : public FakeDialogs {
 public:
  void ShowMessage(const std::string& text) override {
    FakeDialogs::ShowMessage(text);
    if (!form) return;
    seenWhileOpen.push_back({form->RingWriteIndex, form->DownloadPending});
    form->Timer1_Timer();
  }
  Form1* form = nullptr;
  std::vector<std::pair<int, int>> seenWhileOpen;  // RingWriteIndex, DownloadPending
};

struct Harness {
  Harness() {
    form.Form_Load();
    dialogs.form = &form;
    clock.now = {2026, 12, 5, 14, 7, 33};
  }
  void Receive(const std::string& bytes) {
    for (char byte : bytes) {
      form.RingWriteIndex = static_cast<uint16_t>((form.RingWriteIndex + 1) & 0xFFF);
      form.ReceiveRing[form.RingWriteIndex] = static_cast<uint8_t>(byte);
    }
  }
  void ChooseGroup(const std::string& name) {
    form.Combo1.SetText(name);
    form.GroupFileName = name.empty() || name == "New Group" ? "" : name + ".txt";
  }
  fs::path Raw(const std::string& name) const { return folder.Path() / "TimerData" / "Raw" / name; }

  TempFolder folder;
  TickingDialogs dialogs;
  FakeClock clock;
  FakeMetrics metrics;
  FakePrinter printer;
  NoDevices hid;
  Form1 form{FormPlatform{dialogs, clock, metrics, printer, hid, folder.Path().string(), {}, false}};
};

TEST(Download, RequestedUploadIsStoredUnderTheGroupsNewName) {
  Harness h;
  h.ChooseGroup("Team A");
  h.form.DownloadPending = kDownloadRequested;
  h.form.StartListShown = 1;
  std::string image = SampleMemoryImage();
  h.Receive(image);
  h.form.ProcessDownload();

  const std::string name = "Team A_12-05-2026_2_07_PM_.txt";
  EXPECT_EQ(h.dialogs.messages, std::vector<std::string>{name + " Is Updated"});
  EXPECT_EQ(h.form.HistoryFileName, name);
  EXPECT_EQ(h.form.HistoryFilePath, (h.folder.Path() / "TimerData" / name).string());
  EXPECT_EQ(h.form.Combo2.Text(), name);
  EXPECT_EQ(h.form.HistoryFiles, std::vector<std::string>{name});  // the raw copies are not listed
  EXPECT_EQ(ReadBytes(h.Raw("Team A_12-05-2026_2_07_PM_.bin")), image);
  EXPECT_EQ(h.form.ResultCount, 7);
  EXPECT_EQ(h.form.StartListShown, 0);
  EXPECT_EQ(h.form.RingWriteIndex, 0);
  EXPECT_EQ(h.form.DownloadPending, 0);
  // The tick inside the box found nothing left to decode or store.
  EXPECT_EQ(h.dialogs.seenWhileOpen, (std::vector<std::pair<int, int>>{{0, 0}}));
}

bool CanvasShows(const PictureBox& canvas, const std::string& text) {
  for (const CanvasItem& item : canvas.Items()) {
    if (auto* shown = std::get_if<CanvasText>(&item); shown && shown->text == text) return true;
  }
  return false;
}

TEST(Download, LongUploadIsShownWithItsLastRowsInView) {
  Harness h;
  h.form.StartListShown = 0;  // as Get Memory leaves it
  h.form.Command_TestZozezov.SetBackColour(Colour::ButtonFace());
  MemoryImageBuilder image;
  for (uint8_t seq = 1; seq <= 40; ++seq) image.WordAmount({seq, 1, 0, 0}, static_cast<uint16_t>(1000 + seq));
  h.Receive(image.Finish());
  h.form.ProcessDownload();
  EXPECT_EQ(h.form.ResultCount, 40);
  EXPECT_GT(h.form.VScroll1.Max(), 0);
  EXPECT_EQ(h.form.VScroll1.Value(), h.form.VScroll1.Max());
  EXPECT_EQ(h.form.LastVisibleRow, 40);
  EXPECT_TRUE(CanvasShows(h.form.Picture1, "1040"));
  EXPECT_FALSE(CanvasShows(h.form.Picture1, "1001"));
  EXPECT_EQ(h.form.Command_TestZozezov.BackColour(), ActiveButtonColour);
}

TEST(Download, RequestWithoutAGroupIsShownButNotStored) {
  for (std::string group : {"", "New Group"}) {
    SCOPED_TRACE(group);
    Harness h;
    h.ChooseGroup(group);
    h.form.Combo2.SetText("old.txt");
    h.form.DownloadPending = kDownloadRequested;
    std::string image = SampleMemoryImage();
    h.Receive(image);
    h.form.ProcessDownload();
    EXPECT_EQ(h.dialogs.messages, std::vector<std::string>{"No File Name"});
    EXPECT_EQ(h.form.Combo2.Text(), "");  // no longer names what is on screen
    EXPECT_EQ(h.form.ResultCount, 7);
    EXPECT_TRUE(h.form.HistoryFileName.empty());
    EXPECT_EQ(ReadBytes(h.Raw("NoGroup_12-05-2026_2_07_PM_.bin")), image);
  }
}

TEST(Download, UnrequestedUploadIsShownAndKeptRawOnly) {
  Harness h;
  h.ChooseGroup("Team A");
  h.form.BindResults("Team A_old.txt", "");
  h.form.StartListShown = 1;
  std::string image = SampleMemoryImage();
  h.Receive(image);
  h.form.ProcessDownload();
  EXPECT_TRUE(h.dialogs.messages.empty());
  // The table holds the upload now, not the history before it.
  EXPECT_EQ(h.form.HistoryFileName, "");
  EXPECT_EQ(h.form.Combo2.Text(), "");
  EXPECT_FALSE(h.form.ResultsFile.Bound());
  EXPECT_EQ(h.form.StartListShown, 0);
  EXPECT_EQ(h.form.ResultCount, 7);
  EXPECT_EQ(h.form.RingWriteIndex, 0);
  EXPECT_EQ(ReadBytes(h.Raw("Team A_12-05-2026_2_07_PM_.bin")), image);
  EXPECT_EQ(std::distance(fs::directory_iterator(h.folder.Path() / "TimerData"), fs::directory_iterator()), 1);
}

TEST(Download, ScoreAfterAnUnrequestedUploadNeverOverwritesTheEarlierHistory) {
  Harness h;
  h.ChooseGroup("Team A");
  const fs::path old = h.folder.Path() / "TimerData" / "Team A_old_.txt";
  WriteBytes(old, "START\r\n 1  ,  3  ,  0  ,  1  ,  0  ,  8  , 17 , \r\n");
  h.form.Combo2.SetText("Team A_old_.txt");
  h.Receive(SampleMemoryImage());
  h.form.ProcessDownload();
  EXPECT_EQ(h.form.Combo2.Text(), "");

  h.form.Command_Score_Click();
  h.form.Text_Athlete.SetText("3");
  h.form.Text_Name.SetText("20");
  h.form.Text_Age.SetText("1");
  h.form.Command_Enter_Click();
  EXPECT_EQ(h.dialogs.messages.back(), "Choose a Zozezov History");
  EXPECT_EQ(ReadBytes(old), "START\r\n 1  ,  3  ,  0  ,  1  ,  0  ,  8  , 17 , \r\n");
}

TEST(Download, IncompleteUploadWaitsForMoreBytes) {
  Harness h;
  h.ChooseGroup("Team A");
  h.form.DownloadPending = kDownloadRequested;
  std::string image = SampleMemoryImage();
  h.Receive(image.substr(0, image.size() - 1));
  h.form.ProcessDownload();
  EXPECT_EQ(h.form.RingWriteIndex, image.size() - 1);
  EXPECT_EQ(h.form.DownloadPending, 101);
  EXPECT_TRUE(h.dialogs.messages.empty());
  EXPECT_FALSE(fs::exists(h.folder.Path() / "TimerData" / "Raw"));
  h.Receive(image.substr(image.size() - 1));
  h.form.ProcessDownload();
  EXPECT_EQ(h.form.ResultCount, 7);
}

TEST(Download, RawCopyThatCannotBeWrittenIsReported) {
  Harness h;
  h.ChooseGroup("Team A");
  h.form.DownloadPending = kDownloadRequested;
  WriteBytes(h.folder.Path() / "TimerData" / "Raw", "a file where the folder belongs");
  h.Receive(SampleMemoryImage());
  h.form.ProcessDownload();
  EXPECT_EQ(h.dialogs.messages,
            (std::vector<std::string>{"Error Writing File", "Team A_12-05-2026_2_07_PM_.txt Is Updated"}));
}

TEST(Download, StoredUploadBecomesItsResultsHistory) {
  Harness h;
  h.clock.now = {2024, 1, 15, 10, 5, 0};
  h.ChooseGroup("Sprinters");
  h.form.DownloadPending = kDownloadRequested;
  h.Receive(ReadBytes(fs::path(RC_FIXTURES_DIR) / "uploads" / "two-athletes.bin"));
  h.form.ProcessDownload();
  ASSERT_EQ(h.form.ResultCount, 2);
  const int16_t keys[2][6] = {{1, 3, 0, 2, 0, 1}, {2, 7, 5, 0, 1, 8}};
  for (int row = 1; row <= 2; ++row) {
    for (int c = 0; c < 6; ++c) EXPECT_EQ(h.form.ResultKeys(c, row), keys[row - 1][c]);
  }
  EXPECT_EQ(h.form.ResultTimes(0, 1), 6000);  // the finish first, then the split
  EXPECT_EQ(h.form.ResultTimes(1, 1), 3000);
  EXPECT_EQ(h.form.ResultTimes(2, 1), 0);
  EXPECT_EQ(h.form.ResultTimes(0, 2), 17);
  const std::string blanks = "         \r\n";
  EXPECT_EQ(ReadBytes(h.folder.Path() / "TimerData" / "Sprinters_01-15-2024_10_05_AM_.txt"),
            blanks + "Tamsel Timing  RI Vevadid Edarod\r\nLanguage\r\n"
                     "Group  =  Sprinters_01-15-2024_10_05_AM_.txt\r\nDate  =  01-15-2024\r\n" +
                blanks + blanks + blanks +
                "START\r\n"
                " 1  ,  3  ,  0  ,  2  ,  0  ,  1  , 6.000 , 3.000 ,  ,  ,  ,  ,  ,  ,  , \r\n"
                " 2  ,  7  ,  5  ,  0  ,  1  ,  8  , 17 ,  ,  ,  ,  ,  ,  ,  ,  , \r\n");
}

TEST(MakeHistoryFileName, GroupDateAndTwelveHourTime) {
  struct Case {
    int hour, minute, second;
    const char* name;
  } cases[] = {
      {14, 7, 33, "Team A_12-05-2026_2_07_PM_.txt"},  {9, 5, 10, "Team A_12-05-2026_09_05_AM_.txt"},
      {12, 30, 0, "Team A_12-05-2026_0_30_PM_.txt"},  {0, 15, 42, "Team A_12-05-2026_00_15_AM_.txt"},
      {23, 59, 59, "Team A_12-05-2026_11_59_PM_.txt"},
  };
  for (const auto& c : cases) {
    Harness h;
    h.ChooseGroup("Team A");
    h.clock.now = {2026, 12, 5, c.hour, c.minute, c.second};
    h.form.MakeHistoryFileName();
    EXPECT_EQ(h.form.HistoryFileName, c.name);
    EXPECT_EQ(h.form.HistoryFilePath, (h.folder.Path() / "TimerData" / c.name).string());
    EXPECT_EQ(h.form.CurrentFolder, h.form.TimerDataPath);
    EXPECT_EQ(h.form.FileCheckForWriting, 1);
  }
}

}  // namespace
}  // namespace rc::test
