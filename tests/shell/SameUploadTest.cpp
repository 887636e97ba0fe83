// The same memory downloaded twice: asked about before anything is stored.
// Cancel stores nothing and shows the history it was stored as; OK stores it
// again under a new name.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/MemoryImage.h"
#include "support/Coach.h"
#include "window/support/DiskState.h"

namespace rc::test {
namespace {

namespace fs = std::filesystem;

const std::string kFirst = "Team A_12-05-2026_2_07_PM_.txt";

std::string AlreadyStored(const std::string& name) { return "Already stored as " + name + ". Store again?"; }

// Group Team A chosen, on 5 December 2026 at 14:07:33.
struct Uploads : Coach {
  Uploads() : Coach(Start::Later) {
    PutGroup("Team A.txt", {{"1", "Ann Lu"}});
    PutGroup("Team B.txt", {{"2", "Bo Ek"}});
    StartProgram();
    clock.now = {2026, 12, 5, 14, 7, 33};
    PickGroup("Team A.txt");
  }
};

TEST(SameUpload, CancelStoresNothingAndShowsTheHistoryItWasStoredAs) {
  Uploads c;
  const std::string image = SampleMemoryImage();
  c.GetMemory(image);
  ASSERT_EQ(c.form.Combo2.Text(), kFirst);
  c.clock.now.minute = 30;
  c.Press(c.form.Command_StartList);
  const auto disk = DiskState(c.ProgramFolder());
  c.ClearBoxes();

  c.Answer({false});
  c.GetMemory(image);
  EXPECT_EQ(c.Questions(), std::vector<std::string>{AlreadyStored(kFirst)});
  EXPECT_TRUE(c.Messages().empty());
  EXPECT_EQ(DiskState(c.ProgramFolder()), disk) << "no raw copy, no history";
  // As picking it from the list: the table is that history, on screen and bound to it.
  EXPECT_EQ(c.form.Combo2.Text(), kFirst);
  EXPECT_EQ(c.LitButtons(), (std::vector<std::string>{"Command_TestZozezov", "Command_Finish"}));
  EXPECT_TRUE(c.CanvasLineWith("Ann Lu"));
  c.EnterScore("1", "30", "5");
  EXPECT_TRUE(c.Messages().empty()) << c.LastMessage();
  EXPECT_EQ(c.StoredRows(kFirst).size(), 8u);
}

TEST(SameUpload, OkStoresItAgainUnderTheNextName) {
  Uploads c;
  const std::string image = SampleMemoryImage();
  c.GetMemory(image);
  c.Answer({true});
  c.ClearBoxes();
  c.GetMemory(image);  // the same minute: the next name has a counter
  const std::string second = "Team A_12-05-2026_2_07_PM_2";
  EXPECT_EQ(c.Questions(), std::vector<std::string>{AlreadyStored(kFirst)});
  EXPECT_EQ(c.Messages(), std::vector<std::string>{second + ".txt Is Updated"});
  EXPECT_EQ(c.form.Combo2.Text(), second + ".txt");
  EXPECT_EQ(c.Read(c.TimerData("Raw") / (second + ".bin")), image);
  const auto again = c.StoredRows(second + ".txt"), first = c.StoredRows(kFirst);
  ASSERT_EQ(again.size(), first.size());
  for (size_t r = 0; r < first.size(); ++r) {
    EXPECT_EQ(again[r].keys, first[r].keys);
    EXPECT_EQ(again[r].values, first[r].values);
  }
  // A third time names the first history it was stored as.
  c.Answer({false});
  c.GetMemory(image);
  EXPECT_EQ(c.Questions().back(), AlreadyStored(kFirst));
}

// Only an upload that is stored as a history of this group counts.
TEST(SameUpload, OtherBytesOtherGroupsAndDeletedHistoriesAreNotAskedAbout) {
  Uploads c;
  const std::string image = SampleMemoryImage();
  c.GetMemory(image);
  c.GetMemory(MemoryImageBuilder().WordAmount({1, 3, 0, 1}, 17).Finish());
  c.PickGroup("Team B.txt");
  c.GetMemory(image);
  c.PickGroup("Team A.txt");
  fs::remove(c.TimerData(kFirst));
  c.GetMemory(image);
  EXPECT_TRUE(c.Questions().empty());
  EXPECT_EQ(c.form.Combo2.Text(), "Team A_12-05-2026_2_07_PM_3.txt");
  EXPECT_TRUE(c.Exists(c.TimerData("Team B_12-05-2026_2_07_PM_.txt")));
}

}  // namespace
}  // namespace rc::test
