// Ordinary sequences of clicks that once wrote a coach's results or start
// list into a file the table did not come from, or acted on rows the coach
// could not see. Each drives the real handlers and looks at the files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "files/FileUtils.h"
#include "base/Messages.h"
#include "support/Canvas.h"
#include "support/TestForm.h"
#include "base/MemoryImage.h"

namespace rc::test {
namespace {

namespace fs = std::filesystem;

std::string GroupFile(const std::string& name, const std::vector<std::string>& athleteLines) {
  std::string text = "         \r\nSTART\r\nDash\r\nShuttle\r\n";
  for (int k = 2; k < 10; ++k) text += "Test " + std::to_string(k) + "\r\n";
  text += name + "\r\n";
  for (const std::string& line : athleteLines) text += line + "\r\n";
  return text;
}

std::string HistoryFile(const std::vector<std::string>& rows) {
  std::string text = "         \r\nSTART\r\n";
  for (const std::string& row : rows) text += row + "\r\n";
  return text;
}

std::string TimedRow(int seq, int athlete, int test, const char* finish) {
  return " " + std::to_string(seq) + "  ,  " + std::to_string(athlete) + "  ,  0  ,  1  ,  " + std::to_string(test) +
         "  ,  1  , " + finish + " , ";
}

// A program folder with groups and histories on disk, and the form started in it.
struct Coach {
  TestForm t;
  Form1* f = nullptr;
  fs::path user, timer;
  Coach() {
    user = t.folder.Path() / "UserData";
    timer = t.folder.Path() / "TimerData";
    fs::create_directories(user);
    fs::create_directories(timer);
  }
  Form1& Start() {
    f = &t.Load();
    t.clock.now = {2026, 12, 5, 14, 7, 0};
    return *f;
  }
  void Group(const std::string& name, const std::vector<std::string>& athletes) {
    WriteBytes(user / name, GroupFile(name, athletes));
  }
  void History(const std::string& name, const std::vector<std::string>& rows) {
    WriteBytes(timer / name, HistoryFile(rows));
  }
  void Pick(ComboBox& combo, const std::string& entry, void (Form1::*click)()) {
    const auto& items = combo.Items();
    auto it = std::find(items.begin(), items.end(), entry);
    ASSERT_NE(it, items.end()) << entry;
    combo.SetListIndexFromView(static_cast<int>(it - items.begin()));
    (f->*click)();
  }
  void PickGroup(const std::string& name) { Pick(f->Combo1, name, &Form1::Combo1_Click); }
  void PickHistory(const std::string& name) { Pick(f->Combo2, name, &Form1::Combo2_Click); }
  // Score Entry on the results screen, one score, Enter.
  void Score(const char* athlete, const char* score, const char* test) {
    if (f->StartListShown != 0) f->Command_TestZozezov_Click();
    if (f->ScoreMode != 1) f->Command_Score_Click();
    f->Text_Athlete.SetTextFromView(athlete);
    f->Text_Name.SetTextFromView(score);
    f->Text_Age.SetTextFromView(test);
    f->Command_Enter_Click();
  }
  // The timer's answer to Get Memory arrives and is handled.
  void Upload(const std::string& image) {
    for (char byte : image) {
      f->RingWriteIndex = static_cast<uint16_t>((f->RingWriteIndex + 1) & 0xFFF);
      f->ReceiveRing[f->RingWriteIndex] = static_cast<uint8_t>(byte);
    }
    f->Timer1_Timer();
  }
  std::string Read(const fs::path& path) const { return ReadBytes(path); }
  bool Told(const std::string& message) const {
    const auto& m = t.dialogs.messages;
    return std::find(m.begin(), m.end(), message) != m.end();
  }
  std::vector<std::string> ScreenRows() {
    std::vector<std::string> rows;
    auto lines = CanvasLines(f->Picture1, t.metrics);
    for (size_t k = 4; k < lines.size(); ++k) rows.push_back(lines[k]);
    return rows;
  }
};

const char* const kOld = "Team_12-01-2026_09_00_AM_.txt";
const char* const kOlder = "Team_11-30-2026_09_00_AM_.txt";

std::string TwoRunUpload() {
  return MemoryImageBuilder().TimedRun({1, 3, 0, 0}, {0, 98304}).TimedRun({2, 7, 0, 0}, {0, 65536}).Finish();
}

// A results history of two rows on screen, in group Team.
Form1& WithOldHistory(Coach& c) {
  c.Group("Team.txt", {"3 , Ann , , , , , ", "7 , Kim , , , , , "});
  c.History(kOld, {TimedRow(1, 3, 0, "3.000"), TimedRow(2, 7, 0, "2.000")});
  c.Start();
  c.PickGroup("Team.txt");
  c.PickHistory(kOld);
  return *c.f;
}

TEST(CoachCases, GetMemoryWithTheTimerUnpluggedLeavesTheLoadedHistoryAlone) {
  Coach c;
  Form1& form = WithOldHistory(c);
  const std::string old = c.Read(c.timer / kOld);
  ASSERT_EQ(c.ScreenRows().size(), 2u);
  form.GetMemory_Click();  // nothing arrives
  EXPECT_TRUE(c.ScreenRows().empty()) << "the emptied table still shows its old rows";
  EXPECT_EQ(form.Combo2.Text(), "");
  form.PrintC_Click();
  c.Score("3", "12", "1");
  EXPECT_TRUE(c.Told(kChooseHistoryMessage));
  EXPECT_EQ(c.Read(c.timer / kOld), old);
}

TEST(CoachCases, LeavingRankEntryShowsTheHistoryOnScreenNotAnOlderOne) {
  for (bool viaTestZozezov : {false, true}) {
    Coach c;
    c.History(kOlder, {TimedRow(1, 3, 0, "4.000")});
    Form1& form = WithOldHistory(c);
    c.PickHistory(kOlder);
    c.Score("3", "12", "1");  // a score in the older history
    const std::string older = c.Read(c.timer / kOlder);
    form.GetMemory_Click();
    c.Upload(TwoRunUpload());
    const std::string fresh = form.Combo2.Text();
    ASSERT_EQ(fresh, "Team_12-05-2026_2_07_PM_.txt");
    form.Command_SortRank_Click();
    if (viaTestZozezov) {
      form.Command_TestZozezov_Click();
    } else {
      form.Command_SortRank_Click();
    }
    EXPECT_EQ(form.Combo2.Text(), fresh) << viaTestZozezov;
    c.Score("7", "20", "1");
    EXPECT_EQ(c.Read(c.timer / kOlder), older) << "today's rows written into an older history";
    EXPECT_NE(c.Read(c.timer / fresh).find("  ,  7  ,  0  ,  1  ,  1  ,  8  , 20 , "), std::string::npos);
  }
}

TEST(CoachCases, NewGroupOrAGroupWithoutHistoriesLeavesNoHistoryToWriteInto) {
  for (bool newGroup : {true, false}) {
    Coach c;
    c.Group("Relay.txt", {"5 , Cy , , , , , "});
    Form1& form = WithOldHistory(c);
    const std::string old = c.Read(c.timer / kOld);
    c.PickGroup(newGroup ? "New Group" : "Relay.txt");
    EXPECT_EQ(form.Combo2.Text(), "") << newGroup;
    EXPECT_EQ(form.ResultCount, 0) << newGroup;
    form.Command_TestZozezov_Click();
    EXPECT_TRUE(c.ScreenRows().empty()) << newGroup;
    c.Score("5", "9", "0");
    EXPECT_TRUE(c.Told(kChooseHistoryMessage)) << newGroup;
    EXPECT_EQ(c.Read(c.timer / kOld), old) << newGroup;
  }
}

TEST(CoachCases, DeletedFilesAreNotMadeAgainByTheNextScoreOrEnter) {
  Coach c;
  Form1& form = WithOldHistory(c);
  c.t.dialogs.answers = {true};
  form.Combo2_KeyUp(kKeyDelete, 0);
  ASSERT_FALSE(fs::exists(c.timer / kOld));
  EXPECT_EQ(form.Combo2.Text(), "");
  c.Score("3", "12", "1");
  EXPECT_FALSE(fs::exists(c.timer / kOld)) << "a score made the deleted history again";

  form.Command_StartList_Click();
  c.t.dialogs.answers = {true};
  form.Combo1_KeyUp(kKeyDelete, 0);
  ASSERT_FALSE(fs::exists(c.user / "Team.txt"));
  form.Text_Athlete.SetTextFromView("9");
  form.Text_Name.SetTextFromView("Max");
  form.Command_Enter_Click();
  EXPECT_FALSE(fs::exists(c.user / "Team.txt")) << "Enter made the deleted group file again";
}

TEST(CoachCases, AHistoryPickedWithoutAGroupNameLeavesTheListShowingTheTablesFile) {
  Coach c;
  c.History(kOlder, {TimedRow(1, 3, 0, "4.000")});
  Form1& form = WithOldHistory(c);
  const std::string older = c.Read(c.timer / kOlder);
  form.Combo1.SetTextFromView("");
  c.PickHistory(kOlder);
  EXPECT_TRUE(c.Told("Group Name Missing"));
  EXPECT_EQ(form.Combo2.Text(), kOld);  // what the table still holds
  c.Score("3", "12", "1");
  EXPECT_EQ(c.Read(c.timer / kOlder), older);
  EXPECT_NE(c.Read(c.timer / kOld).find(" 12 , "), std::string::npos);
}

TEST(CoachCases, TwoUploadsInOneMinuteAreBothKept) {
  Coach c;
  Form1& form = WithOldHistory(c);
  form.GetMemory_Click();
  c.Upload(TwoRunUpload());
  const std::string first = form.Combo2.Text();
  c.Score("3", "12", "1");
  const std::string firstBytes = c.Read(c.timer / first);
  form.GetMemory_Click();
  c.Upload(MemoryImageBuilder().TimedRun({1, 5, 0, 0}, {0, 32768}).Finish());
  const std::string second = form.Combo2.Text();
  EXPECT_EQ(first, "Team_12-05-2026_2_07_PM_.txt");
  EXPECT_EQ(second, "Team_12-05-2026_2_07_PM_2.txt");
  EXPECT_EQ(c.Read(c.timer / first), firstBytes) << "the second upload replaced the first";
  EXPECT_TRUE(fs::exists(c.timer / "Raw" / "Team_12-05-2026_2_07_PM_.bin"));
  EXPECT_TRUE(fs::exists(c.timer / "Raw" / "Team_12-05-2026_2_07_PM_2.bin"));
  // Both are the group's histories.
  EXPECT_EQ(form.Combo2.Items(), (std::vector<std::string>{kOld, first, second}));
}

TEST(CoachCases, AGroupWhoseNameBeginsAnotherDoesNotTakeItsHistories) {
  Coach c;
  c.Group("U16.txt", {"3 , Ann , , , , , "});
  c.Group("U16_girls.txt", {"4 , Bea , , , , , "});
  c.History("U16_12-01-2026_09_00_AM_.txt", {TimedRow(1, 3, 0, "3.000")});
  c.History("U16_girls_12-02-2026_09_00_AM_.txt", {TimedRow(1, 4, 0, "5.000")});
  const std::string girls = c.Read(c.timer / "U16_girls_12-02-2026_09_00_AM_.txt");
  Form1& form = c.Start();
  c.PickGroup("U16_girls.txt");
  c.PickGroup("U16.txt");
  EXPECT_EQ(form.Combo2.Items(), std::vector<std::string>{"U16_12-01-2026_09_00_AM_.txt"});
  EXPECT_EQ(form.Combo2.Text(), "U16_12-01-2026_09_00_AM_.txt");
  c.Score("3", "12", "1");
  EXPECT_EQ(c.Read(c.timer / "U16_girls_12-02-2026_09_00_AM_.txt"), girls);
}

TEST(CoachCases, AGroupFileThatCannotBeReadWholeIsNeverWrittenUnasked) {
  const std::vector<std::string> athletes = {"1 , A , , , , , ", "2 , B , , , , , ", "-3 , C , , , , , ",
                                             "4 , D , , , , , ", "5 , E , , , , , "};
  for (bool viaScore : {false, true}) {
    Coach c;
    c.Group("Team.txt", athletes);
    c.History(kOld, {TimedRow(1, 1, 0, "3.000")});
    const std::string broken = c.Read(c.user / "Team.txt");
    Form1& form = c.Start();
    c.PickGroup("Team.txt");
    EXPECT_TRUE(c.Told("Error Reading File"));
    if (viaScore) {
      c.PickHistory(kOld);
      c.Score("1", "12", "1");
    } else {
      form.Text_Athlete.SetTextFromView("9");
      form.Text_Name.SetTextFromView("Max");
      form.Command_Enter_Click();  // answered Cancel
      ASSERT_FALSE(c.t.dialogs.questions.empty()) << "another group's file replaced unasked";
      EXPECT_EQ(c.t.dialogs.questions.back(), std::string("Team.txt") + kReplaceGroupQuestion);
    }
    EXPECT_EQ(c.Read(c.user / "Team.txt"), broken) << viaScore;
  }
}

TEST(CoachCases, CancelOnAQuestionBeforeAGroupSaveChangesNoTarget) {
  Coach c;
  c.Group("Relay.txt", {"5 , Cy , , , , , "});
  Form1& form = WithOldHistory(c);
  const std::string relay = c.Read(c.user / "Relay.txt");
  form.Command_TestZozezov_Click();
  form.Combo1.SetTextFromView("Relay");
  form.Command_Enter_Click();  // "Are You Sure About Updating Data": Cancel
  ASSERT_EQ(c.t.dialogs.questions.size(), 1u);
  EXPECT_EQ(form.GroupFileName, "Team.txt");
  c.Score("3", "12", "1");
  EXPECT_EQ(c.Read(c.user / "Relay.txt"), relay) << "a score overwrote the other group";
}

TEST(CoachCases, TextThatWouldBreakTheGroupFileIsRefusedOrTrimmed) {
  struct Case {
    const char* box;
    std::string text;
    std::string message;  // empty: stored (trimmed)
    std::string stored;
  } cases[] = {
      {"Text_Name", "Kim\r\nDoe", "Name: Line Breaks, Tabs And Control Characters Cannot Be Stored", ""},
      {"Text_Misc", std::string("a\0b", 3), "Misc: Line Breaks, Tabs And Control Characters Cannot Be Stored", ""},
      {"Text_Event3", "Sprint\tB", "ID 3: Line Breaks, Tabs And Control Characters Cannot Be Stored", ""},
      {"Text_Name", "Smith, John", "Name: Commas Cannot Be Stored In Athlete Fields", ""},
      {"Text_Age", "1,5", "Age: Commas Cannot Be Stored In Athlete Fields", ""},
      {"Text_Name", "Kim Doe\r\n", "", "9 , Kim Doe , "},          // a pasted spreadsheet cell
      {"Text_Event3", "Shuttle, run", "", "\r\nShuttle, run\r\n"},  // test names have lines of their own
  };
  for (const auto& c : cases) {
    Coach k;
    k.Group("Team.txt", {"3 , Ann , , , , , "});
    Form1& form = k.Start();
    k.PickGroup("Team.txt");
    const std::string before = k.Read(k.user / "Team.txt");
    form.Text_Athlete.SetTextFromView("9");
    form.Text_Name.SetTextFromView("Max");
    for (Control* box : form.AllControls()) {
      if (box->Name() == c.box) box->SetTextFromView(c.text);
    }
    form.Command_Enter_Click();
    if (!c.message.empty()) {
      EXPECT_EQ(k.t.dialogs.messages, std::vector<std::string>{c.message}) << c.box;
      EXPECT_EQ(k.Read(k.user / "Team.txt"), before) << c.box;
    } else {
      EXPECT_TRUE(k.t.dialogs.messages.empty()) << c.box;
      EXPECT_NE(k.Read(k.user / "Team.txt").find(c.stored), std::string::npos) << c.box;
    }
  }
}

TEST(CoachCases, AClickOnAScrolledStartListPicksTheAthleteItMarks) {
  Coach c;
  std::vector<std::string> athletes;
  for (int a = 1; a <= 60; ++a) athletes.push_back(std::to_string(a) + " , Athlete " + std::to_string(a) + " , , , , , ");
  c.Group("Team.txt", athletes);
  Form1& form = c.Start();
  c.PickGroup("Team.txt");
  form.VScroll1.SetValue(37);  // the last page: lines 38..74
  ASSERT_EQ(form.FirstVisibleRow, 38);
  const double h = form.Picture1.TextHeight("hi");
  form.Picture1_MouseDown(1, 0, 10, 19 * h + 5);  // canvas line 19: list line 57, athlete 43
  EXPECT_EQ(form.Text_Name.Text(), "Athlete 43");
  c.t.dialogs.answers = {true};
  form.Picture1_KeyUp(kKeyDelete, 0);
  EXPECT_EQ(form.AthleteTable[43][0], "");
  EXPECT_EQ(form.AthleteTable[6][0], "6");
  // Athletes in the top lines of a scrolled page can be picked too (the
  // list is a line shorter now, so the last page starts a line earlier).
  ASSERT_EQ(form.FirstVisibleRow, 37);
  form.Picture1_MouseDown(1, 0, 10, 1 * h + 5);
  EXPECT_EQ(form.Text_Name.Text(), "Athlete 24");
}

TEST(CoachCases, DeleteActsOnlyOnALineThatIsDrawnAndMarked) {
  Coach c;
  c.History(kOlder, {TimedRow(1, 3, 0, "4.000"), TimedRow(2, 7, 0, "5.000"), TimedRow(3, 3, 0, "6.000")});
  Form1& form = WithOldHistory(c);
  const double h = form.Picture1.TextHeight("hi");
  const std::string old = c.Read(c.timer / kOld), older = c.Read(c.timer / kOlder);
  c.t.dialogs.answers = {true, true, true, true, true};

  // The empty line under the last row drawn.
  form.Picture1_MouseDown(1, 0, 10, 6 * h + 5);
  form.Picture1_KeyUp(kKeyDelete, 0);
  EXPECT_EQ(c.Read(c.timer / kOld), old);

  // A pick kept from the table before.
  form.Picture1_MouseDown(1, 0, 10, 5 * h + 5);  // row 2
  c.PickHistory(kOlder);
  form.Picture1_KeyUp(kKeyDelete, 0);
  EXPECT_EQ(c.Read(c.timer / kOlder), older);

  // A ranking on screen.
  form.Picture1_MouseDown(1, 0, 10, 5 * h + 5);
  form.Command_SortRank_Click();
  form.Text_Athlete.SetTextFromView("0");
  form.Command_Enter_Click();
  form.Picture1_KeyUp(kKeyDelete, 0);
  EXPECT_EQ(c.Read(c.timer / kOlder), older);

  // The start list, with nobody picked and the athlete box empty.
  form.Command_StartList_Click();
  form.AthleteTable[0] = {"0", "Zero", "", "", "", "", ""};
  form.Text_Athlete.SetTextFromView("");
  form.Picture1_KeyUp(kKeyDelete, 0);
  EXPECT_EQ(form.AthleteTable[0][1], "Zero");
}

TEST(CoachCases, RankingAndProfileLookOnlyAtTheRowsInUse) {
  Coach c;
  std::vector<std::string> rows;
  for (int r = 1; r <= 12; ++r) rows.push_back(TimedRow(r, 20 + r, 0, r <= 7 ? "9.000" : "1.000"));
  c.Group("Team.txt", {"3 , Ann , , , , , "});
  c.History(kOld, rows);
  Form1& form = c.Start();
  c.PickGroup("Team.txt");
  c.PickHistory(kOld);
  // An upload nobody asked for, of seven rows, over the twelve.
  MemoryImageBuilder image;
  for (int s = 1; s <= 7; ++s) image.TimedRun({static_cast<uint8_t>(s), 3, 0, 0}, {0, static_cast<uint32_t>(s) * 32768});
  c.Upload(image.Finish());
  ASSERT_EQ(form.ResultCount, 7);
  form.Command_SortRank_Click();
  form.Text_Athlete.SetTextFromView("0");
  form.Command_Enter_Click();
  ASSERT_EQ(form.RankCount, 7);
  for (int r = 1; r <= 7; ++r) EXPECT_EQ(form.RankKeys(1, r), 3) << r;
  form.Command_TestZozezov_Click();
  form.SortData_Click();
  form.Text_Athlete.SetTextFromView("28");  // athlete of old row 8
  form.Command_Enter_Click();
  EXPECT_EQ(form.RankCount, 1);
  EXPECT_EQ(form.RankKeys(1, 1), 0);  // nobody
}

TEST(CoachCases, ATestOfTimesWithOneScoreRanksTheFastestFirst) {
  Coach c;
  c.Group("Team.txt", {"3 , Ann , , , , , "});
  // A score typed under the wrong test ID first, then the test's times.
  c.History(kOld, {" 1  ,  6  ,  0  ,  1  ,  2  ,  8  , 1 , ", TimedRow(2, 1, 2, "14.000"),
                   TimedRow(3, 2, 2, "10.500"), TimedRow(4, 3, 2, "13.000"), TimedRow(5, 4, 2, "9.800"),
                   TimedRow(6, 5, 2, "11.000")});
  Form1& form = c.Start();
  c.PickGroup("Team.txt");
  c.PickHistory(kOld);
  form.Command_SortRank_Click();
  form.Text_Athlete.SetTextFromView("2");
  form.Command_Enter_Click();
  ASSERT_EQ(form.RankCount, 6);
  std::vector<int> order;
  for (int r = 1; r <= 6; ++r) order.push_back(form.RankKeys(1, r));
  EXPECT_EQ(order, (std::vector<int>{4, 2, 5, 3, 1, 6}));  // times fastest first, then the score
}

TEST(CoachCases, AGroupNameTooLongForItsHistoriesIsRefusedWhenTyped) {
  Coach c;
  Form1& form = c.Start();
  const std::string longest(kMaxGroupNameBytes, 'L');
  for (const std::string& name : {longest + "L", longest}) {
    c.t.dialogs.messages.clear();
    form.Combo1.SetTextFromView(name);
    form.Text_Athlete.SetTextFromView("1");
    form.Text_Name.SetTextFromView("Ann");
    form.Command_Enter_Click();
    bool refused = name.size() > static_cast<size_t>(kMaxGroupNameBytes);
    EXPECT_EQ(c.Told(kGroupNameTooLongMessage), refused) << name.size();
    EXPECT_EQ(fs::exists(c.user / (name + ".txt")), !refused) << name.size();
  }
  // The longest name that is taken still stores its uploads.
  form.GetMemory_Click();
  c.Upload(TwoRunUpload());
  EXPECT_TRUE(c.Told(longest + "_12-05-2026_2_07_PM_.txt Is Updated"));
}

TEST(CoachCases, AFileChangedOutsideTheProgramIsNotWrittenOver) {
  for (bool removed : {false, true}) {
    Coach c;
    Form1& form = WithOldHistory(c);
    const fs::path history = c.timer / kOld;
    const std::string edited = HistoryFile({TimedRow(1, 3, 0, "3.000"), TimedRow(2, 7, 0, "2.000"),
                                            TimedRow(3, 9, 0, "8.000")});  // a row added elsewhere
    if (removed) {
      fs::remove(history);
    } else {
      WriteBytes(history, edited);
    }
    c.Score("3", "12", "1");
    EXPECT_TRUE(c.Told(std::string(kOld) + kChangedOnDiskMessage)) << removed;
    EXPECT_EQ(fs::exists(history), !removed);
    if (!removed) {
      EXPECT_EQ(c.Read(history), edited);
    }
    EXPECT_EQ(form.Combo2.Text(), "");
    EXPECT_EQ(form.ResultCount, 2);
    // Picking it again reads what it holds now.
    if (!removed) {
      c.PickHistory(kOld);
      EXPECT_EQ(form.ResultCount, 3);
    }
  }
  // The same for the start list: Enter does not save over an edited group file.
  Coach c;
  Form1& form = WithOldHistory(c);
  form.Command_StartList_Click();
  const std::string edited = GroupFile("Team.txt", {"3 , Ann , , , , , ", "8 , Added , , , , , "});
  WriteBytes(c.user / "Team.txt", edited);
  form.Text_Athlete.SetTextFromView("9");
  form.Text_Name.SetTextFromView("Max");
  form.Command_Enter_Click();
  EXPECT_TRUE(c.Told(std::string("Team.txt") + kChangedOnDiskMessage));
  EXPECT_EQ(c.Read(c.user / "Team.txt"), edited);
}

TEST(CoachCases, ReadOnlyFilesAreNeitherReplacedNorMadeWritable) {
  for (bool history : {true, false}) {
    Coach c;
    Form1& form = WithOldHistory(c);
    const fs::path file = history ? c.timer / kOld : c.user / "Team.txt";
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string before = c.Read(file);
    if (history) {
      c.Score("3", "12", "1");
      EXPECT_EQ(form.ResultCount, 2);  // the score is not kept either
    } else {
      form.Command_StartList_Click();
      form.Text_Athlete.SetTextFromView("9");
      form.Text_Name.SetTextFromView("Max");
      form.Command_Enter_Click();
    }
    EXPECT_TRUE(c.Told("Error Writing File")) << history;
    EXPECT_EQ(c.Read(file), before) << history;
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read)
        << history;
  }
}

}  // namespace
}  // namespace rc::test
