// Ordinary sequences of clicks that once wrote a coach's results or start
// list into a file the table did not come from, or acted on rows the coach
// could not see. Each acts as a coach and looks at the screen and the files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "base/MemoryImage.h"
#include "base/Messages.h"
#include "support/Coach.h"

namespace rc::test {
namespace {

namespace fs = std::filesystem;

const char* const kOld = "Team_12-01-2026_09_00_AM_.txt";
const char* const kOlder = "Team_11-30-2026_09_00_AM_.txt";
// The minute the uploads of these sessions land in.
const char* const kFresh = "Team_12-05-2026_2_07_PM_.txt";

StoredRow Timed(int seq, int athlete, int test, const char* finish) { return {seq, athlete, 0, 1, test, 1, {finish}}; }

std::string TwoRunUpload() {
  return MemoryImageBuilder().TimedRun({1, 3, 0, 0}, {0, 98304}).TimedRun({2, 7, 0, 0}, {0, 65536}).Finish();
}

void StartOn5December(Coach& c) {
  c.StartProgram();
  c.clock.now = {2026, 12, 5, 14, 7, 0};
}

// Group Team and its history kOld of two rows (athletes 3 and 7), on screen.
void WithOldHistory(Coach& c, const std::vector<Athlete>& athletes = {{"3", "Ann"}, {"7", "Kim"}}) {
  c.PutGroup("Team.txt", athletes);
  c.PutHistory(kOld, {Timed(1, 3, 0, "3.000"), Timed(2, 7, 0, "2.000")});
  StartOn5December(c);
  EXPECT_TRUE(c.PickGroup("Team.txt"));
  EXPECT_TRUE(c.PickHistory(kOld));
}

bool Told(const Coach& c, const std::string& message) {
  return std::find(c.Messages().begin(), c.Messages().end(), message) != c.Messages().end();
}

// The result lines under the table's headings.
std::vector<std::string> ResultLines(const Coach& c) {
  const std::vector<std::string> lines = c.CanvasLines();
  return lines.size() > 4 ? std::vector<std::string>(lines.begin() + 4, lines.end()) : std::vector<std::string>{};
}

// The athlete numbers of the result lines, top to bottom.
std::vector<std::string> AthletesShown(const Coach& c) {
  std::vector<std::string> athletes;
  for (const std::string& line : ResultLines(c)) {
    std::string column = line.size() > 6 ? line.substr(6, 9) : "";
    column.erase(column.find_last_not_of(' ') + 1);
    column.erase(0, column.find_first_not_of(' '));
    athletes.push_back(column);
  }
  return athletes;
}

// Score Entry lit over the results table.
void ScoreEntry(Coach& c) {
  if (c.Lit(c.form.Command_StartList)) c.Press(c.form.Command_TestZozezov);
  if (!c.Lit(c.form.Command_Score)) c.Press(c.form.Command_Score);
}

// One score typed and Enter pressed.
void Score(Coach& c, const char* athlete, const char* score, const char* test) {
  ScoreEntry(c);
  c.Type(c.form.Text_Athlete, athlete);
  c.Type(c.form.Text_Name, score);
  c.Type(c.form.Text_Age, test);
  c.Press(c.form.Command_Enter);
}

// Athlete 9 typed on the start list and Enter pressed.
void EnterAthlete9(Coach& c) {
  c.TypeAthlete({"9", "Max"});
  c.Press(c.form.Command_Enter);
}

bool PrintedAnywhere(const Coach& c, const std::string& text) {
  for (const auto& document : c.printer.documents) {
    for (const auto& line : document) {
      for (const PrintedText& printed : line) {
        if (printed.text.find(text) != std::string::npos) return true;
      }
    }
  }
  return false;
}

TEST(CoachCases, GetMemoryWithTheTimerUnpluggedLeavesTheLoadedHistoryAlone) {
  Coach c(Coach::Start::Later);
  WithOldHistory(c);
  const std::string old = c.Read(c.TimerData(kOld));
  ASSERT_EQ(ResultLines(c).size(), 2u);
  c.Press(c.form.GetMemory);  // nothing arrives
  c.Tick(4);
  EXPECT_TRUE(ResultLines(c).empty()) << "the emptied table still shows its old rows";
  EXPECT_EQ(c.form.Combo2.Text(), "");
  c.Press(c.form.PrintC);
  EXPECT_FALSE(PrintedAnywhere(c, "3.000")) << "the old rows printed";
  Score(c, "3", "12", "1");
  EXPECT_TRUE(Told(c, kChooseHistoryMessage));
  EXPECT_EQ(c.Read(c.TimerData(kOld)), old);
}

TEST(CoachCases, LeavingRankEntryShowsTheHistoryOnScreenNotAnOlderOne) {
  for (bool viaTestZozezov : {false, true}) {
    Coach c(Coach::Start::Later);
    c.PutHistory(kOlder, {Timed(1, 3, 0, "4.000")});
    WithOldHistory(c);
    c.PickHistory(kOlder);
    Score(c, "3", "12", "1");  // a score in the older history
    const std::string older = c.Read(c.TimerData(kOlder));
    c.GetMemory(TwoRunUpload());
    ASSERT_EQ(c.form.Combo2.Text(), kFresh);
    c.Press(c.form.Command_SortRank);
    c.Press(viaTestZozezov ? c.form.Command_TestZozezov : c.form.Command_SortRank);
    EXPECT_EQ(c.form.Combo2.Text(), kFresh) << viaTestZozezov;
    Score(c, "7", "20", "1");
    EXPECT_EQ(c.Read(c.TimerData(kOlder)), older) << "today's rows written into an older history";
    const auto rows = c.StoredRows(kFresh);
    ASSERT_EQ(rows.size(), 3u) << viaTestZozezov;
    EXPECT_EQ(rows[2].keys, (std::array<int16_t, 6>{rows[2].keys[0], 7, 0, 1, 1, 8})) << viaTestZozezov;
    EXPECT_EQ(rows[2].values[0], 20) << viaTestZozezov;
  }
}

TEST(CoachCases, NewGroupOrAGroupWithoutHistoriesLeavesNoHistoryToWriteInto) {
  for (bool newGroup : {true, false}) {
    Coach c(Coach::Start::Later);
    c.PutGroup("Relay.txt", {{"5", "Cy"}});
    WithOldHistory(c);
    const std::string old = c.Read(c.TimerData(kOld));
    c.PickGroup(newGroup ? "New Group" : "Relay.txt");
    EXPECT_EQ(c.form.Combo2.Text(), "") << newGroup;
    c.Press(c.form.Command_TestZozezov);
    EXPECT_TRUE(ResultLines(c).empty()) << newGroup;
    Score(c, "5", "9", "0");
    EXPECT_TRUE(Told(c, kChooseHistoryMessage)) << newGroup;
    EXPECT_EQ(c.Read(c.TimerData(kOld)), old) << newGroup;
  }
}

TEST(CoachCases, DeletedFilesAreNotMadeAgainByTheNextScoreOrEnter) {
  Coach c(Coach::Start::Later);
  WithOldHistory(c);
  c.Answer({true});
  c.PressDelete(c.form.Combo2);
  ASSERT_FALSE(c.Exists(c.TimerData(kOld)));
  EXPECT_EQ(c.form.Combo2.Text(), "");
  Score(c, "3", "12", "1");
  EXPECT_FALSE(c.Exists(c.TimerData(kOld))) << "a score made the deleted history again";

  c.Press(c.form.Command_StartList);
  c.Answer({true});
  c.PressDelete(c.form.Combo1);
  ASSERT_FALSE(c.Exists(c.UserData("Team.txt")));
  EnterAthlete9(c);
  EXPECT_FALSE(c.Exists(c.UserData("Team.txt"))) << "Enter made the deleted group file again";
}

TEST(CoachCases, AHistoryPickedWithoutAGroupNameLeavesTheListShowingTheTablesFile) {
  Coach c(Coach::Start::Later);
  c.PutHistory(kOlder, {Timed(1, 3, 0, "4.000")});
  WithOldHistory(c);
  const std::string older = c.Read(c.TimerData(kOlder));
  c.TypeGroupName("");
  c.PickHistory(kOlder);
  EXPECT_TRUE(Told(c, "Group Name Missing"));
  EXPECT_EQ(c.form.Combo2.Text(), kOld);  // what the table still holds
  Score(c, "3", "12", "1");
  EXPECT_EQ(c.Read(c.TimerData(kOlder)), older);
  const auto rows = c.StoredRows(kOld);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[2].values[0], 12);
}

TEST(CoachCases, TwoUploadsInOneMinuteAreBothKept) {
  Coach c(Coach::Start::Later);
  WithOldHistory(c);
  c.GetMemory(TwoRunUpload());
  const std::string first = c.form.Combo2.Text();
  Score(c, "3", "12", "1");
  const std::string firstBytes = c.Read(c.TimerData(first));
  c.GetMemory(MemoryImageBuilder().TimedRun({1, 5, 0, 0}, {0, 32768}).Finish());
  const std::string second = c.form.Combo2.Text();
  EXPECT_EQ(first, kFresh);
  EXPECT_EQ(second, "Team_12-05-2026_2_07_PM_2.txt");
  EXPECT_EQ(c.Read(c.TimerData(first)), firstBytes) << "the second upload replaced the first";
  EXPECT_EQ(c.FilesIn(c.TimerData() / "Raw"),
            (std::vector<std::string>{"Team_12-05-2026_2_07_PM_.bin", "Team_12-05-2026_2_07_PM_2.bin"}));
  // Both are the group's histories.
  EXPECT_EQ(c.ListItems(c.form.Combo2), (std::vector<std::string>{kOld, first, second}));
}

TEST(CoachCases, AGroupWhoseNameBeginsAnotherDoesNotTakeItsHistories) {
  Coach c(Coach::Start::Later);
  c.PutGroup("U16.txt", {{"3", "Ann"}});
  c.PutGroup("U16_girls.txt", {{"4", "Bea"}});
  c.PutHistory("U16_12-01-2026_09_00_AM_.txt", {Timed(1, 3, 0, "3.000")});
  c.PutHistory("U16_girls_12-02-2026_09_00_AM_.txt", {Timed(1, 4, 0, "5.000")});
  const std::string girls = c.Read(c.TimerData("U16_girls_12-02-2026_09_00_AM_.txt"));
  StartOn5December(c);
  c.PickGroup("U16_girls.txt");
  c.PickGroup("U16.txt");
  EXPECT_EQ(c.ListItems(c.form.Combo2), std::vector<std::string>{"U16_12-01-2026_09_00_AM_.txt"});
  EXPECT_EQ(c.form.Combo2.Text(), "U16_12-01-2026_09_00_AM_.txt");
  Score(c, "3", "12", "1");
  EXPECT_EQ(c.Read(c.TimerData("U16_girls_12-02-2026_09_00_AM_.txt")), girls);
}

// A file cut short is bound to nothing; a file with a line naming no athlete
// is bound, with that line left out. Neither is written without a question:
// not by Enter, and not by a score with a test name typed.
TEST(CoachCases, AGroupFileThatCannotBeReadWholeIsNeverWrittenUnasked) {
  std::string withBadLine = GroupFileBytes("Team.txt", {{"1", "A"}, {"2", "B"}, {"4", "D"}, {"5", "E"}});
  withBadLine.insert(withBadLine.find("\r\n4 , ") + 2, "-3 , C , , , , , \r\n");
  std::string cutShort = GroupFileBytes("Team.txt", {{"1", "A"}});
  cutShort.erase(cutShort.find("START\r\n") + 7);
  cutShort += "Dash\r\nShuttle\r\n";
  const struct {
    std::string bytes, message, question;
  } cases[] = {
      {withBadLine, "Team.txt: Line 23 Cannot Be Read And Is Left Out: -3 , C",
       std::string("Team.txt: 1") + kDropLinesQuestion},
      {cutShort, "Error Reading File", std::string("Team.txt") + kReplaceGroupQuestion},
  };
  for (const auto& k : cases) {
    for (bool viaScore : {false, true}) {
      Coach c(Coach::Start::Later);
      c.Write(c.UserData("Team.txt"), k.bytes);
      c.PutHistory(kOld, {Timed(1, 1, 0, "3.000")});
      StartOn5December(c);
      c.PickGroup("Team.txt");
      EXPECT_EQ(c.Messages(), std::vector<std::string>{k.message});
      if (viaScore) {
        c.PickHistory(kOld);
        ScoreEntry(c);
        c.TypeTestName(2, "Long jump");
        Score(c, "1", "12", "1");
        EXPECT_EQ(c.StoredRows(kOld).size(), 2u) << "the score itself is stored";
        EXPECT_TRUE(c.Questions().empty()) << k.message;
      } else {
        EnterAthlete9(c);  // answered Cancel
        EXPECT_EQ(c.Questions(), std::vector<std::string>{k.question}) << "the group file replaced unasked";
      }
      EXPECT_EQ(c.Read(c.UserData("Team.txt")), k.bytes) << k.message << " " << viaScore;
    }
  }
}

TEST(CoachCases, CancelOnAQuestionBeforeAGroupSaveChangesNoTarget) {
  Coach c(Coach::Start::Later);
  c.PutGroup("Relay.txt", {{"5", "Cy"}});
  WithOldHistory(c);
  const std::string relay = c.Read(c.UserData("Relay.txt"));
  c.Press(c.form.Command_TestZozezov);
  c.TypeGroupName("Relay");
  c.Press(c.form.Command_Enter);  // "Are You Sure About Updating Data": Cancel
  ASSERT_EQ(c.Questions(), std::vector<std::string>{kConfirmGroupUpdateQuestion});
  // A score writes no group file; with a test name typed, it writes the
  // group on screen, Team, and only that.
  const std::string team = c.Read(c.UserData("Team.txt"));
  Score(c, "3", "12", "1");
  EXPECT_EQ(c.Read(c.UserData("Team.txt")), team);
  c.TypeTestName(1, "Shuttle");
  Score(c, "7", "13", "1");
  EXPECT_EQ(c.StoredRows(kOld).size(), 4u);
  EXPECT_EQ(c.Read(c.UserData("Relay.txt")), relay) << "a score overwrote the other group";
  EXPECT_NE(c.Read(c.UserData("Team.txt")).find("\r\nShuttle\r\n"), std::string::npos);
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
  for (const auto& k : cases) {
    Coach c(Coach::Start::Later);
    c.PutGroup("Team.txt", {{"3", "Ann"}});
    StartOn5December(c);
    c.PickGroup("Team.txt");
    const std::string before = c.Read(c.UserData("Team.txt"));
    c.TypeAthlete({"9", "Max"});
    for (Control* box : c.form.AllControls()) {
      if (box->Name() == k.box) c.Type(*box, k.text);
    }
    c.Press(c.form.Command_Enter);
    if (!k.message.empty()) {
      EXPECT_EQ(c.Messages(), std::vector<std::string>{k.message}) << k.box;
      EXPECT_EQ(c.Read(c.UserData("Team.txt")), before) << k.box;
    } else {
      EXPECT_TRUE(c.Messages().empty()) << k.box;
      EXPECT_NE(c.Read(c.UserData("Team.txt")).find(k.stored), std::string::npos) << k.box;
    }
  }
}

TEST(CoachCases, AClickOnAScrolledStartListPicksTheAthleteItMarks) {
  Coach c(Coach::Start::Later);
  std::vector<Athlete> athletes;
  for (int a = 1; a <= 60; ++a) athletes.push_back({std::to_string(a), "Athlete " + std::to_string(a)});
  c.PutGroup("Team.txt", athletes);
  StartOn5December(c);
  c.PickGroup("Team.txt");
  // The list is 14 lines of group, date and test names, then the athletes:
  // the last page shows lines 38..74, athletes 24..60.
  c.ScrollTo(37);
  ASSERT_NE(c.CanvasLines().at(0).find("Athlete 24 "), std::string::npos);
  c.ClickCanvasLine(19);  // list line 57: athlete 43
  EXPECT_EQ(c.AthleteBoxes()[1], "Athlete 43");
  c.Answer({true});
  c.PressDelete(c.form.Picture1);
  EXPECT_EQ(c.Questions(), std::vector<std::string>{std::string(kDeleteAthleteQuestion) + "43 Athlete 43"});
  EXPECT_FALSE(c.CanvasLineWith("Athlete 43 "));
  // Athletes in the top lines of a scrolled page can be picked too (the
  // list is a line shorter now, so the last page starts a line earlier).
  ASSERT_NE(c.CanvasLines().at(0).find("Athlete 23 "), std::string::npos);
  c.ClickCanvasLine(1);
  EXPECT_EQ(c.AthleteBoxes()[1], "Athlete 24");
  // Only athlete 43 went.
  c.ScrollTo(0);
  EXPECT_TRUE(c.CanvasLineWith("Athlete 6 "));
  c.Press(c.form.Command_Enter);  // the start list stored
  const std::string stored = c.Read(c.UserData("Team.txt"));
  EXPECT_EQ(stored.find("Athlete 43 "), std::string::npos);
  for (int a : {1, 6, 42, 44, 60}) {
    EXPECT_NE(stored.find("Athlete " + std::to_string(a) + " "), std::string::npos) << a;
  }
}

TEST(CoachCases, DeleteActsOnlyOnALineThatIsDrawnAndMarked) {
  Coach c(Coach::Start::Later);
  c.PutHistory(kOlder, {Timed(1, 3, 0, "4.000"), Timed(2, 7, 0, "5.000"), Timed(3, 3, 0, "6.000")});
  WithOldHistory(c, {{"0", "Zero"}, {"3", "Ann"}, {"7", "Kim"}});
  const std::string old = c.Read(c.TimerData(kOld)), older = c.Read(c.TimerData(kOlder));
  c.Answer({true, true, true, true, true});

  // The empty line under the last row drawn.
  c.ClickCanvasLine(6);
  c.PressDelete(c.form.Picture1);
  EXPECT_EQ(c.Read(c.TimerData(kOld)), old);

  // A pick kept from the table before.
  c.ClickCanvasLine(5);  // row 2
  c.PickHistory(kOlder);
  c.PressDelete(c.form.Picture1);
  EXPECT_EQ(c.Read(c.TimerData(kOlder)), older);

  // A ranking on screen.
  c.ClickCanvasLine(5);
  c.Press(c.form.Command_SortRank);
  c.Type(c.form.Text_Athlete, "0");
  c.Press(c.form.Command_Enter);
  c.PressDelete(c.form.Picture1);
  EXPECT_EQ(c.Read(c.TimerData(kOlder)), older);

  // The start list, with nobody picked and the athlete box empty.
  c.Press(c.form.Command_StartList);
  c.Type(c.form.Text_Athlete, "");
  c.PressDelete(c.form.Picture1);
  EXPECT_TRUE(c.CanvasLineWith("Zero"));

  EXPECT_TRUE(c.Questions().empty()) << "a Delete offered a line nobody marked";
  EXPECT_EQ(c.Messages(), std::vector<std::string>(4, kNoLineSelectedMessage));
}

TEST(CoachCases, RankingAndProfileLookOnlyAtTheRowsInUse) {
  Coach c(Coach::Start::Later);
  std::vector<StoredRow> rows;
  for (int r = 1; r <= 12; ++r) rows.push_back(Timed(r, 20 + r, 0, r <= 7 ? "9.000" : "1.000"));
  c.PutGroup("Team.txt", {{"3", "Ann"}});
  c.PutHistory(kOld, rows);
  StartOn5December(c);
  c.PickGroup("Team.txt");
  c.PickHistory(kOld);
  // An upload nobody asked for, of seven rows, over the twelve.
  MemoryImageBuilder image;
  for (int s = 1; s <= 7; ++s) image.TimedRun({static_cast<uint8_t>(s), 3, 0, 0}, {0, static_cast<uint32_t>(s) * 32768});
  c.TimerSends(image.Finish());
  ASSERT_EQ(ResultLines(c).size(), 7u);
  c.Press(c.form.Command_SortRank);
  c.Type(c.form.Text_Athlete, "0");
  c.Press(c.form.Command_Enter);
  EXPECT_EQ(AthletesShown(c), std::vector<std::string>(7, "3"));
  c.Press(c.form.Command_TestZozezov);
  c.Press(c.form.SortData);
  c.Type(c.form.Text_Athlete, "28");  // athlete of old row 8
  c.Press(c.form.Command_Enter);
  EXPECT_EQ(AthletesShown(c), std::vector<std::string>{"0"});  // nobody
}

TEST(CoachCases, ATestOfTimesWithOneScoreRanksTheFastestFirst) {
  Coach c(Coach::Start::Later);
  c.PutGroup("Team.txt", {{"3", "Ann"}});
  // A score typed under the wrong test ID first, then the test's times.
  c.PutHistory(kOld, {{1, 6, 0, 1, 2, 8, {"1"}}, Timed(2, 1, 2, "14.000"), Timed(3, 2, 2, "10.500"),
                      Timed(4, 3, 2, "13.000"), Timed(5, 4, 2, "9.800"), Timed(6, 5, 2, "11.000")});
  StartOn5December(c);
  c.PickGroup("Team.txt");
  c.PickHistory(kOld);
  c.Press(c.form.Command_SortRank);
  c.Type(c.form.Text_Athlete, "2");
  c.Press(c.form.Command_Enter);
  // Times fastest first, then the score.
  EXPECT_EQ(AthletesShown(c), (std::vector<std::string>{"4", "2", "5", "3", "1", "6"}));
}

TEST(CoachCases, AGroupNameTooLongForItsHistoriesIsRefusedWhenTyped) {
  Coach c(Coach::Start::Later);
  StartOn5December(c);
  const std::string longest(kMaxGroupNameBytes, 'L');
  for (const std::string& name : {longest + "L", longest}) {
    c.ClearBoxes();
    c.TypeGroupName(name);
    c.TypeAthlete({"1", "Ann"});
    c.Press(c.form.Command_Enter);
    const bool refused = name.size() > static_cast<size_t>(kMaxGroupNameBytes);
    EXPECT_EQ(Told(c, kGroupNameTooLongMessage), refused) << name.size();
    EXPECT_EQ(c.Exists(c.UserData(name + ".txt")), !refused) << name.size();
  }
  // The longest name that is taken still stores its uploads.
  c.GetMemory(TwoRunUpload());
  EXPECT_TRUE(Told(c, longest + "_12-05-2026_2_07_PM_.txt Is Updated"));
}

TEST(CoachCases, AFileChangedOutsideTheProgramIsNotWrittenOver) {
  for (bool removed : {false, true}) {
    Coach c(Coach::Start::Later);
    WithOldHistory(c);
    const fs::path history = c.TimerData(kOld);
    const std::string edited = HistoryFileBytes(
        kOld, {Timed(1, 3, 0, "3.000"), Timed(2, 7, 0, "2.000"), Timed(3, 9, 0, "8.000")});  // a row added elsewhere
    if (removed) {
      fs::remove(history);
    } else {
      c.Write(history, edited);
    }
    Score(c, "3", "12", "1");
    EXPECT_TRUE(Told(c, std::string(kOld) + kChangedOnDiskMessage)) << removed;
    EXPECT_EQ(c.Exists(history), !removed);
    if (!removed) {
      EXPECT_EQ(c.Read(history), edited);
    }
    EXPECT_EQ(c.form.Combo2.Text(), "");
    EXPECT_EQ(ResultLines(c).size(), 2u) << "the score is not kept";
    // Picking it again reads what it holds now.
    if (!removed) {
      c.PickHistory(kOld);
      EXPECT_EQ(ResultLines(c).size(), 3u);
    }
  }
  // The same for the start list: Enter does not save over an edited group file.
  Coach c(Coach::Start::Later);
  WithOldHistory(c);
  c.Press(c.form.Command_StartList);
  const std::string edited = GroupFileBytes("Team.txt", {{"3", "Ann"}, {"8", "Added"}});
  c.Write(c.UserData("Team.txt"), edited);
  EnterAthlete9(c);
  EXPECT_TRUE(Told(c, std::string("Team.txt") + kChangedOnDiskMessage));
  EXPECT_EQ(c.Read(c.UserData("Team.txt")), edited);
}

TEST(CoachCases, ReadOnlyFilesAreNeitherReplacedNorMadeWritable) {
  const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  for (bool history : {true, false}) {
    Coach c(Coach::Start::Later);
    WithOldHistory(c);
    const fs::path file = history ? c.TimerData(kOld) : c.UserData("Team.txt");
    fs::permissions(file, readOnly);
    const std::string before = c.Read(file);
    if (history) {
      Score(c, "3", "12", "1");
      EXPECT_EQ(ResultLines(c).size(), 2u);  // the score is not kept either
    } else {
      c.Press(c.form.Command_StartList);
      EnterAthlete9(c);
    }
    EXPECT_TRUE(Told(c, "Error Writing File")) << history;
    EXPECT_EQ(c.Read(file), before) << history;
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, readOnly) << history;
  }
}

}  // namespace
}  // namespace rc::test
