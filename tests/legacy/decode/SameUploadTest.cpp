// The same memory downloaded twice: asked about before anything is stored.
// Cancel stores nothing and shows the history it was stored as; OK stores it
// again under a new name.
#include <gtest/gtest.h>

#include <filesystem>

#include "shell/Form1.h"
#include "support/TestForm.h"
#include "base/MemoryImage.h"
#include "window/support/DiskState.h"

namespace rc::test {
namespace {

namespace fs = std::filesystem;

const char* const kFirst = "Team A_12-05-2026_2_07_PM_.txt";

struct Uploads {
  TestForm t;
  Form1& form = t.Load();
  Uploads() {
    t.clock.now = {2026, 12, 5, 14, 7, 33};
    form.Combo1.SetText("Team A");
    form.GroupFileName = "Team A.txt";
  }
  // Get Memory's request answered with these bytes, in one tick.
  void Upload(const std::string& bytes) {
    form.DownloadPending = kDownloadRequested;
    form.RingWriteIndex = 0;
    for (char byte : bytes) {
      form.RingWriteIndex = static_cast<uint16_t>((form.RingWriteIndex + 1) & 0xFFF);
      form.ReceiveRing[form.RingWriteIndex] = static_cast<uint8_t>(byte);
    }
    form.Timer1_Timer();
  }
};

TEST(SameUpload, CancelStoresNothingAndShowsTheHistoryItWasStoredAs) {
  Uploads u;
  const std::string image = SampleMemoryImage();
  u.Upload(image);
  ASSERT_EQ(u.form.ResultsFile.name, kFirst);
  u.t.clock.now.minute = 30;
  u.form.Command_StartList_Click();
  const auto disk = DiskState(u.t.folder.Path());
  u.t.dialogs.messages.clear();

  u.t.dialogs.answers = {false};
  u.Upload(image);
  EXPECT_EQ(u.t.dialogs.questions, std::vector<std::string>{std::string("Already stored as ") + kFirst + ". Store again?"});
  EXPECT_TRUE(u.t.dialogs.messages.empty());
  EXPECT_EQ(DiskState(u.t.folder.Path()), disk) << "no raw copy, no history";
  // As picking it from the list: the table is that history, bound to it.
  EXPECT_EQ(u.form.ResultsFile.name, kFirst);
  EXPECT_EQ(u.form.ResultsFile.bytes, ReadBytes(u.t.folder.Path() / "TimerData" / kFirst));
  EXPECT_EQ(u.form.Combo2.Text(), kFirst);
  EXPECT_EQ(u.form.StartListShown, 0);
}

TEST(SameUpload, OkStoresItAgainUnderTheNextName) {
  Uploads u;
  const std::string image = SampleMemoryImage();
  u.Upload(image);
  u.t.dialogs.answers = {true};
  u.t.dialogs.messages.clear();
  u.Upload(image);  // the same minute: the next name has a counter
  const std::string second = "Team A_12-05-2026_2_07_PM_2";
  EXPECT_EQ(u.t.dialogs.questions.size(), 1u);
  EXPECT_EQ(u.t.dialogs.messages, std::vector<std::string>{second + ".txt Is Updated"});
  EXPECT_EQ(u.form.ResultsFile.name, second + ".txt");
  EXPECT_EQ(ReadBytes(u.t.folder.Path() / "TimerData" / "Raw" / (second + ".bin")), image);
  // A third time names the first history it was stored as.
  u.t.dialogs.answers = {false};
  u.Upload(image);
  EXPECT_EQ(u.t.dialogs.questions.back(), std::string("Already stored as ") + kFirst + ". Store again?");
}

// Only an upload that is stored as a history of this group counts.
TEST(SameUpload, OtherBytesOtherGroupsAndDeletedHistoriesAreNotAskedAbout) {
  Uploads u;
  const std::string image = SampleMemoryImage();
  u.Upload(image);
  MemoryImageBuilder other;
  other.WordAmount({1, 3, 0, 1}, 17);
  u.Upload(other.Finish());
  u.form.Combo1.SetText("Team B");
  u.form.GroupFileName = "Team B.txt";
  u.Upload(image);
  u.form.Combo1.SetText("Team A");
  u.form.GroupFileName = "Team A.txt";
  fs::remove(u.t.folder.Path() / "TimerData" / kFirst);
  u.Upload(image);
  EXPECT_TRUE(u.t.dialogs.questions.empty());
  EXPECT_EQ(u.form.ResultsFile.name, "Team A_12-05-2026_2_07_PM_3.txt");
}

}  // namespace
}  // namespace rc::test
