// The download driver: from a complete upload to the screen, the new results
// history, the raw copy and the message.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>

#include "base/MemoryImage.h"
#include "base/Messages.h"
#include "shell/StoredFiles.h"
#include "support/Coach.h"

namespace rc::test {
namespace {

namespace fs = std::filesystem;

const char* const kStored = "Team A_12-05-2026_2_07_PM_";

// Group Team A on 5 December 2026 at 14:07:33, chosen unless group is empty.
struct TeamA : Coach {
  explicit TeamA(const std::string& group = "Team A.txt") : Coach(Start::Later) {
    PutGroup("Team A.txt", {{"1", "Ann Lu"}, {"2", "Bo Ek"}});
    StartProgram();
    clock.now = {2026, 12, 5, 14, 7, 33};
    if (!group.empty()) PickGroup(group);
  }
};

TEST(Download, RequestedUploadIsStoredUnderTheGroupsNewName) {
  TeamA c;
  const std::string image = SampleMemoryImage();
  // A tick while the box is open finds nothing left to decode or store.
  c.WhileNextBoxIsOpen([&] { c.Tick(3); });
  c.GetMemory(image);

  const std::string name = std::string(kStored) + ".txt";
  EXPECT_EQ(c.Messages(), std::vector<std::string>{name + " Is Updated"});
  EXPECT_EQ(c.form.Combo2.Text(), name);
  EXPECT_EQ(c.ListItems(c.form.Combo2), std::vector<std::string>{name});  // the raw copies are not listed
  EXPECT_EQ(c.FilesIn(c.TimerData()), std::vector<std::string>{name});
  EXPECT_EQ(c.FilesIn(c.TimerData("Raw")), std::vector<std::string>{std::string(kStored) + ".bin"});
  EXPECT_EQ(c.Read(c.TimerData("Raw") / (std::string(kStored) + ".bin")), image);
  EXPECT_EQ(c.StoredRows(name).size(), 7u);
  EXPECT_EQ(c.LitButtons(), (std::vector<std::string>{"Command_TestZozezov", "Command_Finish"}));
  EXPECT_TRUE(c.CanvasLineWith("Ann Lu"));
  // The table on screen is the history stored: a score goes into it.
  c.EnterScore("2", "30", "5");
  EXPECT_EQ(c.StoredRows(name).size(), 8u);
  EXPECT_EQ(c.Messages().size(), 1u);
}

TEST(Download, LongUploadIsShownWithItsLastRowsInView) {
  TeamA c;
  c.Press(c.form.Command_StartList);
  MemoryImageBuilder image;
  for (uint8_t seq = 1; seq <= 40; ++seq) image.WordAmount({seq, 1, 0, 0}, static_cast<uint16_t>(1000 + seq));
  c.TimerSends(image.Finish());
  EXPECT_GT(c.form.VScroll1.Max(), 0);
  EXPECT_EQ(c.form.VScroll1.Value(), c.form.VScroll1.Max());
  EXPECT_TRUE(c.CanvasLineWith("1040"));
  EXPECT_FALSE(c.CanvasLineWith("1001"));
  EXPECT_EQ(c.LitButtons(), (std::vector<std::string>{"Command_TestZozezov", "Command_Finish"}));
}

TEST(Download, RequestWithoutAGroupIsShownButNotStored) {
  for (std::string group : {"", "New Group"}) {
    SCOPED_TRACE(group);
    TeamA c(group);
    c.Type(c.form.Combo2, "old.txt");
    const std::string image = SampleMemoryImage();
    c.GetMemory(image);
    EXPECT_EQ(c.Messages(), std::vector<std::string>{kNoFileNameMessage});
    EXPECT_EQ(c.form.Combo2.Text(), "");  // no longer names what is on screen
    EXPECT_TRUE(c.CanvasLineWith("1234"));
    EXPECT_TRUE(c.FilesIn(c.TimerData()).empty());
    EXPECT_EQ(c.Read(c.TimerData("Raw") / "NoGroup_12-05-2026_2_07_PM_.bin"), image);
  }
}

// Bytes nobody asked for: shown, kept raw, and bound to nothing, so that a
// score never goes into the history shown before them.
TEST(Download, UnrequestedUploadIsShownAndKeptRawOnly) {
  TeamA c;
  const std::string old = "Team A_12-04-2026_09_00_AM_.txt";
  c.PutHistory(old, {{1, 2, 0, 1, 0, 8, {"17"}}});
  c.PickGroup("Team A.txt");
  c.PickHistory(old);
  c.Press(c.form.Command_StartList);
  const std::string oldBytes = c.Read(c.TimerData(old));
  const std::string image = SampleMemoryImage();
  c.TimerSends(image);
  EXPECT_TRUE(c.Messages().empty());
  EXPECT_EQ(c.form.Combo2.Text(), "");
  EXPECT_EQ(c.LitButtons(), (std::vector<std::string>{"Command_TestZozezov", "Command_Finish"}));
  EXPECT_TRUE(c.CanvasLineWith("Ann Lu"));
  EXPECT_EQ(c.FilesIn(c.TimerData()), std::vector<std::string>{old});
  EXPECT_EQ(c.Read(c.TimerData("Raw") / (std::string(kStored) + ".bin")), image);

  c.EnterScore("2", "20", "0");
  EXPECT_EQ(c.LastMessage(), kChooseHistoryMessage);
  EXPECT_EQ(c.Read(c.TimerData(old)), oldBytes);
}

TEST(Download, IncompleteUploadWaitsForMoreBytes) {
  TeamA c;
  const std::string image = SampleMemoryImage();
  c.GetMemory(image.substr(0, image.size() - 1));
  c.Tick(3);
  EXPECT_TRUE(c.Messages().empty());
  EXPECT_FALSE(c.Exists(c.TimerData("Raw")));
  EXPECT_FALSE(c.CanvasLineWith("Ann Lu"));
  c.TimerSends(image.substr(image.size() - 1));
  EXPECT_EQ(c.Messages(), std::vector<std::string>{std::string(kStored) + ".txt Is Updated"});
  EXPECT_EQ(c.Read(c.TimerData("Raw") / (std::string(kStored) + ".bin")), image);
}

TEST(Download, RawCopyThatCannotBeWrittenIsReported) {
  TeamA c;
  c.Write(c.TimerData("Raw"), "a file where the folder belongs");
  c.GetMemory(SampleMemoryImage());
  EXPECT_EQ(c.Messages(),
            (std::vector<std::string>{kErrorWritingFileMessage, std::string(kStored) + ".txt Is Updated"}));
  EXPECT_EQ(c.StoredRows(std::string(kStored) + ".txt").size(), 7u);
}

TEST(Download, StoredUploadBecomesItsResultsHistory) {
  Coach c(Coach::Start::Later);
  c.PutGroup("Sprinters.txt", {{"3", "Lee Ray"}, {"7", "Kim Doe"}});
  c.StartProgram();
  c.PickGroup("Sprinters.txt");
  c.GetMemory(c.Read(fs::path(RC_FIXTURES_DIR) / "uploads" / "two-athletes.bin"));
  const std::string blanks = "         \r\n";
  // The finish first, then the split; the amount as counted.
  EXPECT_EQ(c.Read(c.TimerData("Sprinters_01-15-2024_10_05_AM_.txt")),
            blanks +
                "Tamsel Timing  RI Vevadid Edarod\r\nLanguage\r\n"
                "Group  =  Sprinters_01-15-2024_10_05_AM_.txt\r\nDate  =  01-15-2024\r\n" +
                blanks + blanks + blanks +
                "START\r\n"
                " 1  ,  3  ,  0  ,  2  ,  0  ,  1  , 6.000 , 3.000 ,  ,  ,  ,  ,  ,  ,  , \r\n"
                " 2  ,  7  ,  5  ,  0  ,  1  ,  8  , 17 ,  ,  ,  ,  ,  ,  ,  ,  , \r\n");
  EXPECT_TRUE(c.CanvasLineWith("Kim Doe"));
}

// Groups Team and Other, each with a history of six rows; Team and its
// history picked, on 15 January 2024 at 10:30.
struct TwoGroups : Coach {
  static constexpr const char* kTeamHistory = "Team_01-14-2024_09_00_AM_.txt";
  static constexpr const char* kOtherHistory = "Other_01-14-2024_09_00_AM_.txt";
  static constexpr const char* kNewHistory = "Team_01-15-2024_10_30_AM_.txt";
  TwoGroups() : Coach(Start::Later) {
    PutGroup("Team.txt", {{"3", "Lee Ray"}, {"7", "Kim Doe"}});
    PutGroup("Other.txt", {{"1", "Ann Lu"}, {"2", "Bo Ek"}});
    std::vector<StoredRow> rows;
    for (int seq = 1; seq <= 6; ++seq) rows.push_back({seq, seq % 3 + 1, 0, 1, 0, 1, {std::to_string(10 + seq) + ".500"}});
    PutHistory(kTeamHistory, rows);
    for (StoredRow& row : rows) row.kind = 8, row.cells = {"7" + std::to_string(row.seq)};
    PutHistory(kOtherHistory, rows);
    StartProgram();
    clock.now = {2024, 1, 15, 10, 30, 0};
    PickGroup("Team.txt");
    PickHistory(kTeamHistory);
  }
  // Get Memory under Team; `meanwhile` runs before the timer's answer is in.
  void GetMemoryWhile(const std::string& memory, const std::function<void(TwoGroups&)>& meanwhile) {
    timer.plugged = true;
    timer.memory = memory;
    Press(form.GetMemory);
    meanwhile(*this);
    TickUntilSent();
  }
};

struct WhileItArrives {
  const char* what;
  std::function<void(TwoGroups&)> act;
};
const WhileItArrives kWhileItArrives[] = {
    {"nothing picked", [](TwoGroups&) {}},
    {"Team's history picked again", [](TwoGroups& c) { c.PickHistory(TwoGroups::kTeamHistory); }},
    {"Other and its history picked",
     [](TwoGroups& c) {
       c.PickGroup("Other.txt");
       c.PickHistory(TwoGroups::kOtherHistory);
     }},
};

// Fault: with the timer's memory empty and group Other picked (with a
// history of its) while the upload arrived, Team got a new history holding
// all of Other's rows, announced "… Is Updated"; with nothing picked, one
// holding the keys of the history shown before Get Memory.
TEST(Download, AnEmptyMemoryStoresNoHistoryAndSaysSo) {
  for (const WhileItArrives& meanwhile : kWhileItArrives) {
    SCOPED_TRACE(meanwhile.what);
    TwoGroups c;
    const std::string empty = MemoryImageBuilder().Finish();
    c.GetMemoryWhile(empty, meanwhile.act);
    EXPECT_EQ(c.Messages(), std::vector<std::string>{kTimerHeldNoResultsMessage});
    EXPECT_EQ(c.FilesIn(c.TimerData()), (std::vector<std::string>{TwoGroups::kOtherHistory, TwoGroups::kTeamHistory}));
    // Its bytes are kept all the same.
    EXPECT_EQ(c.Read(c.TimerData("Raw") / "Team_01-15-2024_10_30_AM_.bin"), empty);
  }
}

// Fault: the rows between an upload's sequence numbers, and the values of a
// record of a kind the timer does not define, were those of the table on
// screen when it landed; decode-raw of its raw copy gave another file.
TEST(Download, RowsTheUploadDoesNotFillStayEmptyWhateverIsShown) {
  const std::string image = MemoryImageBuilder()
                                .WordAmount({1, 3, 0, 1}, 50)                        // row 2: a gap
                                .TimedRun({3, 7, 0, 2}, {100000, 140000}, 9)         // a kind of no timer
                                .ByteAmount({5, 3, 0, 1}, 44)                        // row 4: a gap
                                .Finish();
  for (const WhileItArrives& meanwhile : kWhileItArrives) {
    SCOPED_TRACE(meanwhile.what);
    TwoGroups c;
    c.GetMemoryWhile(image, meanwhile.act);
    ASSERT_EQ(c.LastMessage(), std::string(TwoGroups::kNewHistory) + " Is Updated");
    const auto rows = c.StoredRows(TwoGroups::kNewHistory);
    ASSERT_EQ(rows.size(), 5u);
    for (size_t gap : {1u, 3u}) {
      EXPECT_EQ(rows[gap].keys, (std::array<int16_t, 6>{})) << "row " << gap + 1;
      EXPECT_EQ(rows[gap].values, (std::array<int32_t, 9>{})) << "row " << gap + 1;
    }
    EXPECT_EQ(rows[2].keys, (std::array<int16_t, 6>{3, 7, 0, 1, 2, 9}));
    EXPECT_EQ(rows[2].values, (std::array<int32_t, 9>{}));
    EXPECT_EQ(rows[4].values[0], 44);
    // Byte for byte what decode-raw makes of its raw copy.
    const std::string raw = "Team_01-15-2024_10_30_AM_.bin";
    EXPECT_EQ(c.Read(c.TimerData("Raw") / raw), image);
    EXPECT_EQ(c.Read(c.TimerData(TwoGroups::kNewHistory)), HistoryOfRawCopy(raw, image));
  }
}

}  // namespace
}  // namespace rc::test
