// Long random sequences of what a coach does (picking groups and histories,
// typing, Enter, Get Memory with and without the timer, uploads nobody asked
// for and the same upload twice, scores, deletions on both screens, ranking,
// profiles and seasons, exports, deleting files in the lists, OK and Cancel)
// driven through the real handlers. After every step the files on disk must
// have changed only as that step says (earlier versions and exports only
// ever added), every table must be what its file holds, and the screen must
// show the table.
//
// RC_SEQUENCE_SEED and RC_SEQUENCE_STEPS choose the run; ./test runs a short one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <iostream>
#include <sstream>

#include "files/GroupFormat.h"
#include "files/HistoryNames.h"
#include "files/HistoryFormat.h"
#include "files/PreviousVersions.h"
#include "files/StoredText.h"
#include "shell/Form1.h"
#include "support/Canvas.h"
#include "support/TestForm.h"
#include "timerlink/MemoryImage.h"
#include "views/SeasonTable.h"

namespace rc::test {
namespace {

namespace fs = std::filesystem;

using Disk = std::map<std::string, std::string>;  // path below the program folder -> bytes

Disk ReadDisk(const fs::path& root) {
  Disk disk;
  for (const char* folder : {"UserData", "TimerData", "Exports"}) {
    std::error_code error;
    for (fs::recursive_directory_iterator it(root / folder, error), end; !error && it != end; it.increment(error)) {
      if (it->is_regular_file()) disk[fs::relative(it->path(), root).generic_string()] = ReadBytes(it->path());
    }
  }
  return disk;
}

// Message boxes answered at random, with the 250 ms tick running while one is open.
class RandomDialogs : public Dialogs {
 public:
  explicit RandomDialogs(std::mt19937& random) : random_(random) {}
  void ShowMessage(const std::string& text) override {
    messages.push_back(text);
    MaybeTick();
  }
  bool AskOkCancel(const std::string& text) override {
    MaybeTick();
    bool ok = random_() % 3 != 0;
    questions.push_back({text, ok});
    return ok;
  }
  void Clear() {
    messages.clear();
    questions.clear();
  }
  bool AnsweredOk(const std::string& text) const {
    return std::any_of(questions.begin(), questions.end(), [&](const auto& q) { return q.first == text && q.second; });
  }
  Form1* form = nullptr;
  std::vector<std::string> messages;
  std::vector<std::pair<std::string, bool>> questions;

 private:
  void MaybeTick() {
    if (form && random_() % 4 == 0) form->Timer1_Timer();
  }
  std::mt19937& random_;
};

// The result rows a table or a file holds, as the stored form shows them.
std::vector<HistoryRow> RowsOfTable(const Form1& form) {
  std::vector<HistoryLine> lines;
  for (int r = 1; r <= form.ResultCount; ++r) {
    FormattedRow shown = FormatRow(form.ResultKeys, form.ResultTimes, r, form.AthleteTable, form.TestNames);
    HistoryLine line;
    line.keys = shown.keyValues;
    std::copy_n(shown.cells.begin(), line.cells.size(), line.cells.begin());
    lines.push_back(line);
  }
  return ParseHistoryFile(BuildHistoryFileBytes("x", "01-01-2000", lines)).rows;
}

bool SameRows(const std::vector<HistoryRow>& a, const std::vector<HistoryRow>& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const HistoryRow& x, const HistoryRow& y) {
           return x.keys == y.keys && x.values == y.values;
         });
}

// The row lines of a stored history, in order.
std::vector<std::string> RowLines(const std::string& bytes) {
  auto lines = LinesAfterStart(bytes);
  return lines ? *lines : std::vector<std::string>{};
}

template <typename T>
const T& Pick(std::mt19937& random, const std::vector<T>& choices) {
  return choices[random() % choices.size()];
}

class Session {
 public:
  explicit Session(unsigned seed) : random_(seed), dialogs_(random_) {
    FormPlatform platform{dialogs_, clock_, metrics_, printer_, hid_, folder_.Path().string(), {}, false};
    form_ = std::make_unique<Form1>(std::move(platform));
    clock_.now = {2026, 12, 5, 11, 58, 0};
    form_->Form_Load();
    dialogs_.form = form_.get();
  }

  // One random action and every check after it; a failure names the step.
  void Step(int step) {
    Form1& form = *form_;
    dialogs_.Clear();
    const Disk before = ReadDisk(folder_.Path());
    const State was = Now();
    std::string action = Act();
    trace_.push_back(action);
    if (trace_.size() > 12) trace_.erase(trace_.begin());
    const Disk after = ReadDisk(folder_.Path());

    std::ostringstream where;
    where << "step " << step << ": " << action << "\n  recent:";
    for (const std::string& t : trace_) where << " | " << t;
    SCOPED_TRACE(where.str());
    CheckFiles(action, was, before, after);
    // Cancel on the same upload again shows the history it was stored as.
    const std::string same = "Already stored as ", again = ". Store again?";
    for (const auto& [question, ok] : dialogs_.questions) {
      if (question.rfind(same, 0) != 0) continue;
      ++stored[ok ? "(same upload stored again)" : "(same upload not stored)"];
      if (!ok) {
        EXPECT_EQ(form.ResultsFile.name, question.substr(same.size(), question.size() - same.size() - again.size()));
      }
    }
    if (form.ResultsFile.Bound()) ++stored["(steps with a history on screen)"];
    if (form.ViewMode == kSeasonView && !form.SeasonTable.rows.empty()) ++stored["(steps with a season on screen)"];
    CheckBindings();
    CheckScreen();
    ASSERT_FALSE(::testing::Test::HasFailure());
    (void)form;
  }

 public:
  // How often each kind of action stored or deleted something.
  std::map<std::string, long> stored;

 private:
  // What the checks need of the moment before an action.
  struct State {
    std::string results, group, groupFileName, combo1;
    int16_t selectedRow = 0;
    bool marked = false;
    int resultCount = 0;
    int startList = 0, viewMode = 0, rank = 0, profile = 0, score = 0, season = 0;
  };
  State Now() const {
    const Form1& f = *form_;
    return {f.ResultsFile.name, f.GroupFile.name, f.GroupFileName, f.Combo1.Text(), f.SelectedRow,
            f.SelectionMarked(), f.ResultCount, f.StartListShown, f.ViewMode, f.RankMode, f.ProfileMode, f.ScoreMode,
            f.SeasonMode};
  }

  std::string Act() {
    Form1& form = *form_;
    // A coach follows a pick with Delete, and a typed score with Enter, more
    // often than chance would.
    if (form.SelectionMarked() && random_() % 2 == 0) {
      form.Picture1_KeyUp(kKeyDelete, 0);
      return "Delete on canvas";
    }
    if ((typedScore_ || typedSeason_) && random_() % 4 != 0) {
      typedScore_ = typedSeason_ = false;
      form.Command_Enter_Click();
      return "Enter";
    }
    typedScore_ = typedSeason_ = false;
    if (askedForMemory_ && random_() % 3 != 0) return Arrive();  // a timer that is plugged in answers
    askedForMemory_ = false;
    const bool historyOnScreen = form.ResultsFile.Bound() && form.StartListShown == 0 && form.ViewMode == 0;
    if (historyOnScreen && form.ScoreMode == 0 && random_() % 8 == 0) {
      form.Command_Score_Click();
      return "Score Entry";
    }
    if (form.ScoreMode == 1 && form.ProfileMode == 0 && form.StartListShown == 0 && random_() % 3 == 0) {
      static const std::vector<std::string> numbers = {"1", "2", "3", "7", "12", "0", "abc", "40000"};
      form.Text_Athlete.SetTextFromView(Pick(random_, numbers));
      form.Text_Name.SetTextFromView(Pick(random_, numbers));
      form.Text_Age.SetTextFromView(std::to_string(random_() % 4));
      typedScore_ = true;
      return "type a score";
    }
    if (form.SeasonMode == 1 && form.StartListShown == 0 && random_() % 2 == 0) {
      static const std::vector<std::string> athletes = {"1", "2", "3", "4", "5", "7", "12", "", "250"};
      form.Text_Athlete.SetTextFromView(Pick(random_, athletes));
      form.Text_Name.SetTextFromView(std::to_string(random_() % 4));
      typedSeason_ = true;
      return "type a season";
    }
    switch (random_() % 27) {
      case 0:
      case 1: {
        if (form.Combo1.ListCount() == 0) return "no groups";
        int index = static_cast<int>(random_() % form.Combo1.ListCount());
        form.Combo1.SetListIndexFromView(index);
        form.Combo1_Click();
        return "pick group " + form.Combo1.List(index);
      }
      case 2:
      case 3: {
        if (form.Combo2.ListCount() == 0) return "no histories listed";
        int index = static_cast<int>(random_() % form.Combo2.ListCount());
        form.Combo2.SetListIndexFromView(index);
        form.Combo2_Click();
        return "pick history " + form.Combo2.List(index);
      }
      case 4: {
        static const std::vector<std::string> names = {"Team", "Team_girls", "U16",  "Team.txt", "New Group",
                                                       "",     "Relay",      "Team", "U16",      "Team_girls",
                                                       std::string(210, 'L'),  "bad/name"};
        form.Combo1.SetTextFromView(Pick(random_, names));
        return "type group '" + form.Combo1.Text().substr(0, 20) + "'";
      }
      case 5:
      case 6: {
        static const std::vector<std::string> numbers = {"", "0", "1", "2", "3", "5", "7", "12", "abc", "-3", "250", "7.5"};
        static const std::vector<std::string> texts = {"", "Ann", "Kim Doe", "Smith, John", "Li\r\n", "Tab\tName", "15"};
        form.Text_Athlete.SetTextFromView(Pick(random_, numbers));
        form.Text_Name.SetTextFromView(Pick(random_, texts));
        form.Text_Age.SetTextFromView(Pick(random_, numbers));
        if (random_() % 4 == 0) {
          // Now and then a test name with a line break in it, which nothing may store.
          static const std::vector<std::string> tests = {"Sprint", "Shuttle, run", "", "Jump\r\n", "Dash",
                                                         "", "Bad\nName"};
          form.TextEvent(static_cast<int>(random_() % 10)).SetTextFromView(Pick(random_, tests));
          if (random_() % 2) {
            for (int k = 0; k < 10; ++k) {
              if (form.TextEvent(k).Text().find('\n') != std::string::npos) form.TextEvent(k).SetTextFromView("");
            }
          }
        }
        return "type boxes '" + form.Text_Athlete.Text() + "' '" + form.Text_Name.Text() + "' '" + form.Text_Age.Text() + "'";
      }
      case 7:
      case 8:
        form.Command_Enter_Click();
        return "Enter";
      case 9:
        form.GetMemory_Click();
        pendingUpload_.clear();
        askedForMemory_ = true;
        return "Get Memory";
      case 10:
        return Arrive();  // unasked, or the rest of one
      case 11:
        form.Timer1_Timer();
        return "tick";
      case 12:
        form.Command_Score_Click();
        return "Score Entry";
      case 13:
        form.Command_SortRank_Click();
        return "Sort By Rank";
      case 14:
        form.SortData_Click();
        return "Athlete Profile";
      case 15:
        form.Command_TestZozezov_Click();
        return "Test Zozezov";
      case 16:
        form.Command_StartList_Click();
        return "Start List";
      case 17:
        if (random_() % 2) {
          form.Command_Split_Click();
        } else {
          form.Command_Finish_Click();
        }
        return "page";
      case 18:
        form.VScroll1.SetValue(form.VScroll1.Max() > 0 ? static_cast<int>(random_() % (form.VScroll1.Max() + 1)) : 0);
        return "scroll";
      case 19:
      case 20: {
        double h = form.Picture1.TextHeight("hi");
        // Most clicks land on the first lines, where a short table's rows are.
        double lines = random_() % 2 ? 38.0 : 12.0;
        double y = static_cast<double>(random_() % 10000) / 10000.0 * lines * h;
        form.Picture1_MouseDown(1, 0, 10, y);
        return "click canvas line " + std::to_string(static_cast<int>(y / h));
      }
      case 21:
        form.Picture1_KeyUp(kKeyDelete, 0);
        return "Delete on canvas";
      case 23:
        form.Command_Season_Click();
        return "Season";
      case 24:
        form.Command_Export_Click();
        return "Export";
      case 25:
        form.PrintC_Click();
        return "Print";
      case 22:
        if (random_() % 2) {
          form.Combo1_KeyUp(kKeyDelete, 0);
          return "Delete in group list";
        }
        form.Combo2_KeyUp(kKeyDelete, 0);
        return "Delete in history list";
      default:
        clock_.now.minute += static_cast<int>(random_() % 2);
        if (clock_.now.minute > 59) {
          clock_.now.minute = 0;
          clock_.now.hour = (clock_.now.hour + 1) % 24;
        }
        return "time passes";
    }
  }

  // The timer's bytes arrive and a tick runs; sometimes only a first part comes.
  std::string Arrive() {
    askedForMemory_ = false;
    // The timer keeps its memory: now and then the same upload comes again.
    std::string image = !pendingUpload_.empty()                          ? pendingUpload_
                        : !lastUpload_.empty() && random_() % 2 == 0 ? lastUpload_
                                                                       : RandomUpload();
    if (pendingUpload_.empty()) lastUpload_ = image;
    size_t part = random_() % 5 == 0 ? image.size() / 2 : image.size();
    pendingUpload_ = part < image.size() ? image.substr(part) : "";
    Receive(image.substr(0, part));
    form_->Timer1_Timer();
    return part < image.size() ? "first half of an upload arrives" : "upload arrives";
  }

  std::string RandomUpload() {
    MemoryImageBuilder image;
    int records = 1 + static_cast<int>(random_() % 8);
    for (int s = 1; s <= records; ++s) {
      RecordHeader header{static_cast<uint8_t>(s), static_cast<uint8_t>(random_() % 13), 0,
                          static_cast<uint8_t>(random_() % 4)};
      if (random_() % 3 == 0) {
        image.WordAmount(header, static_cast<uint16_t>(random_() % 300));
      } else {
        uint32_t start = static_cast<uint32_t>(random_() % 100000);
        image.TimedRun(header, {start, start + 32768 + static_cast<uint32_t>(random_() % 300000)});
      }
    }
    return image.Finish();
  }

  void Receive(const std::string& bytes) {
    Form1& form = *form_;
    for (char byte : bytes) {
      form.RingWriteIndex = static_cast<uint16_t>((form.RingWriteIndex + 1) & 0xFFF);
      form.ReceiveRing[form.RingWriteIndex] = static_cast<uint8_t>(byte);
    }
  }

  // Each file changed only as the action says; every other one byte for byte.
  void CheckFiles(const std::string& action, const State& was, const Disk& before, const Disk& after) {
    std::set<std::string> changed, added, removed;
    for (const auto& [path, bytes] : before) {
      auto it = after.find(path);
      if (it == after.end()) {
        removed.insert(path);
      } else if (it->second != bytes) {
        changed.insert(path);
      }
    }
    for (const auto& [path, bytes] : after) {
      if (!before.count(path)) added.insert(path);
    }
    if (changed.empty() && added.empty() && removed.empty()) return;
    ++stored[action.rfind("upload", 0) == 0 ? "upload" : action];
    const Form1& form = *form_;
    CheckKeptAndExported(action, before, after, changed, added, removed);
    if (changed.empty() && added.empty() && removed.empty()) return;

    if (action == "Enter" && was.startList == 0 && was.rank == 0 && was.profile == 0 && was.season == 1) {
      ADD_FAILURE() << "a season wrote or deleted files";
      return;
    }
    const std::string history = "TimerData/" + was.results;
    const std::string group = "UserData/" + was.group;

    if (action == "Enter" && was.startList == 0 && was.rank == 0 && was.profile == 0 && was.score == 1) {
      ++stored["score"];
      // A score: one row more in the history on screen; the start list only into its own file.
      EXPECT_TRUE(added.empty() && removed.empty());
      for (const std::string& path : changed) {
        if (path == history) {
          auto old = RowLines(before.at(path)), now = RowLines(after.at(path));
          ASSERT_EQ(now.size(), old.size() + 1);
          EXPECT_TRUE(std::equal(old.begin(), old.end(), now.begin()));
        } else {
          EXPECT_EQ(path, group) << "a score wrote a file the tables do not hold";
          EXPECT_EQ(after.at(path), form.GroupFile.bytes);
        }
      }
      return;
    }
    if (action == "Enter") {
      // A group save: only into the file typed, and into another group's file only on OK.
      const std::string target = GroupFileNameFor(was.combo1);
      EXPECT_TRUE(removed.empty());
      EXPECT_EQ(changed.size() + added.size(), 1u);
      for (const std::string& path : changed) {
        EXPECT_EQ(path, "UserData/" + target);
        if (target != was.group) {
          EXPECT_TRUE(dialogs_.AnsweredOk(target + " Already Exists: Replace It With The Start List On Screen?"))
              << "another group's file replaced unasked";
        }
      }
      for (const std::string& path : added) EXPECT_EQ(path, "UserData/" + target);
      EXPECT_EQ(form.GroupFile.name, target);
      EXPECT_EQ(after.at("UserData/" + target), form.GroupFile.bytes);
      return;
    }
    if (action == "Delete on canvas") {
      // One result line: the marked one, out of the history the table holds.
      EXPECT_TRUE(added.empty() && removed.empty());
      ASSERT_EQ(changed.size(), 1u);
      ASSERT_EQ(*changed.begin(), history);
      EXPECT_TRUE(was.marked && was.startList == 0 && was.viewMode == 0);
      auto old = RowLines(before.at(history)), now = RowLines(after.at(history));
      ASSERT_GE(was.selectedRow, 1);
      ASSERT_LE(static_cast<size_t>(was.selectedRow), old.size());
      old.erase(old.begin() + (was.selectedRow - 1));
      EXPECT_EQ(now, old);
      return;
    }
    if (action.rfind("upload arrives", 0) == 0 || action.rfind("first half", 0) == 0) {
      // A new raw copy, and perhaps a new history: nothing stored before is touched.
      EXPECT_TRUE(changed.empty() && removed.empty());
      for (const auto& [question, ok] : dialogs_.questions) {
        if (question.rfind("Already stored as ", 0) == 0 && !ok) ADD_FAILURE() << "stored after Cancel on " << question;
      }
      int histories = 0;
      for (const std::string& path : added) {
        if (path.rfind("TimerData/Raw/", 0) == 0) continue;
        ++histories;
        EXPECT_EQ(path, "TimerData/" + form.ResultsFile.name);
      }
      EXPECT_LE(histories, 1);
      return;
    }
    if (action == "Delete in group list" || action == "Delete in history list") {
      bool groups = action == "Delete in group list";
      const std::string named = groups ? "UserData/" + was.groupFileName : history;
      EXPECT_TRUE(changed.empty() && added.empty());
      EXPECT_EQ(removed, std::set<std::string>{named});
      EXPECT_TRUE(dialogs_.AnsweredOk("Delete File  " + named.substr(named.find('/') + 1)));
      return;
    }
    ADD_FAILURE() << "files changed by an action that stores nothing: " << changed.size() << " changed, "
                  << added.size() << " added, " << removed.size() << " removed";
  }

  // Earlier versions and exports are only ever added; an earlier version goes
  // only when its file has more than 20. Each new version holds what its file
  // held before this step, and every file replaced or deleted in this step has
  // one. Exports come from Export alone. Both are then left out of the sets.
  void CheckKeptAndExported(const std::string& action, const Disk& before, const Disk& after,
                            std::set<std::string>& changed, std::set<std::string>& added,
                            std::set<std::string>& removed) {
    auto inFolder = [](const std::string& path, const std::string& folder) { return path.rfind(folder, 0) == 0; };
    auto isVersion = [&](const std::string& path) {
      return inFolder(path, "UserData/Previous/") || inFolder(path, "TimerData/Previous/");
    };
    auto isExport = [&](const std::string& path) { return inFolder(path, "Exports/"); };
    auto name = [](const std::string& path) { return path.substr(path.rfind('/') + 1); };
    auto folderOf = [](const std::string& path) { return path.substr(0, path.find('/')); };

    for (const std::string& path : changed) {
      EXPECT_FALSE(isVersion(path) || isExport(path)) << path << " was changed";
    }
    std::set<std::string> versioned;  // the files this step kept a version of
    int exports = 0;
    for (const std::string& path : added) {
      if (isExport(path)) {
        ++exports;
        EXPECT_EQ(action, "Export") << path;
        EXPECT_EQ(after.at(path).substr(0, 4), std::string("PK\x03\x04", 4)) << path << ": not a workbook";
        continue;
      }
      if (!isVersion(path)) continue;
      int sources = 0;
      for (const std::set<std::string>* gone : {&changed, &removed}) {
        for (const std::string& source : *gone) {
          if (folderOf(source) != folderOf(path) || source.find('/') != source.rfind('/')) continue;
          if (!IsVersionOf(name(path), name(source)) || before.at(source) != after.at(path)) continue;
          ++sources;
          versioned.insert(source);
        }
      }
      EXPECT_EQ(sources, 1) << path << " is no earlier version of a file replaced or deleted now";
    }
    EXPECT_LE(exports, 1);
    if (action == "Export") {
      EXPECT_EQ(exports, 1);
    }
    for (const std::set<std::string>* gone : {&changed, &removed}) {
      for (const std::string& path : *gone) {
        const bool dataFile = (folderOf(path) == "UserData" || folderOf(path) == "TimerData") &&
                              path.find('/') == path.rfind('/');
        if (dataFile) {
          EXPECT_TRUE(versioned.count(path)) << path << " went without its earlier version";
        }
      }
    }
    for (const std::string& path : removed) {
      EXPECT_FALSE(isExport(path)) << path << " was removed";
      if (!isVersion(path)) continue;
      bool pruned = false;
      for (const std::string& source : versioned) {
        if (!IsVersionOf(name(path), name(source))) continue;
        long kept = std::count_if(after.begin(), after.end(), [&](const auto& entry) {
          return isVersion(entry.first) && folderOf(entry.first) == folderOf(source) &&
                 IsVersionOf(name(entry.first), name(source));
        });
        pruned = kept == kKeptVersions;
      }
      EXPECT_TRUE(pruned) << path << " went while its file had no more than 20 versions";
    }
    for (std::set<std::string>* set : {&changed, &added, &removed}) {
      for (auto it = set->begin(); it != set->end();) it = isVersion(*it) || isExport(*it) ? set->erase(it) : std::next(it);
    }
  }

  // Combo2 names what the results table holds, and each bound table is its file.
  void CheckBindings() {
    Form1& form = *form_;
    EXPECT_EQ(form.Combo2.Text(), form.ResultsFile.name);
    if (form.ResultsFile.Bound()) {
      EXPECT_TRUE(SameRows(RowsOfTable(form), ParseHistoryFile(form.ResultsFile.bytes).rows))
          << "the results table is not the history it is bound to";
    }
    if (form.GroupFile.Bound()) {
      EXPECT_EQ(form.GroupFile.name, form.GroupFileName);
    }
  }

  // What the canvas shows is the current table at the current scroll range.
  void CheckScreen() {
    Form1& form = *form_;
    if (form.InstructionsShown == 1) return;
    const auto lines = CanvasLines(form.Picture1, metrics_);
    if (form.FirstVisibleRow == 0) {  // nothing drawn since start-up
      EXPECT_TRUE(lines.empty());
      return;
    }
    const bool startList = form.StartListShown != 0;
    if (!startList && form.ViewMode == kSeasonView) {
      CheckSeasonScreen(lines);
      return;
    }
    if (startList) form.BuildStartListLines();
    const int count = startList ? form.ScreenLineCount : (form.ViewMode == 1 ? form.RankCount : form.ResultCount);
    const int page = startList ? 37 : 31;
    if (count < page) {
      EXPECT_EQ(form.FirstVisibleRow, 1);
      EXPECT_EQ(form.LastVisibleRow, count);
    } else {
      EXPECT_EQ(form.LastVisibleRow - form.FirstVisibleRow + 1, page);
      EXPECT_LE(form.LastVisibleRow, count);
    }
    const int first = form.FirstVisibleRow, last = form.LastVisibleRow;
    if (startList) {
      ASSERT_LE(lines.size(), static_cast<size_t>(std::max(0, last - first + 1)));
      for (int n = first; n <= last; ++n) {
        if (n == 2) continue;  // today's date, as of the last redraw
        size_t k = static_cast<size_t>(n - first);
        EXPECT_EQ(k < lines.size() ? lines[k] : "", form.ScreenLines[static_cast<size_t>(n - 1)]) << "line " << n;
      }
      return;
    }
    const int headingLines = form.SplitPage == 1 ? 3 : 2;
    ASSERT_EQ(lines.size(), static_cast<size_t>(last >= first ? 4 + last - first + 1 : headingLines)) << "rows drawn";
    for (int row = first; row <= last; ++row) {
      form.FormatResultRow(row);
      const auto& t = form.RowTexts;
      std::vector<AtColumn> texts = {{1, t.Seq}, {7, t.AthleteNo}, {16, t.AthleteName}};
      if (form.SplitPage == 1) {
        texts.push_back({37, t.TestId});
        texts.push_back({48, t.EventName});
        for (int k = 0; k <= 2; ++k) texts.push_back({80 + 15 * k, form.RowCells[static_cast<size_t>(k)]});
      } else {
        for (int k = 3; k <= 8; ++k) texts.push_back({37 + 15 * (k - 3), form.RowCells[static_cast<size_t>(k)]});
      }
      texts.erase(std::remove_if(texts.begin(), texts.end(), [](const AtColumn& a) { return a.text.empty(); }),
                  texts.end());
      EXPECT_EQ(lines[static_cast<size_t>(4 + row - first)], LineOf(texts)) << "row " << row;
    }
  }

  // The season's rows of the scroll range on lines 3 on, the chart below them.
  void CheckSeasonScreen(const std::vector<std::string>& lines) {
    Form1& form = *form_;
    const int count = static_cast<int>(form.SeasonTable.rows.size());
    if (count < kSeasonPageRows) {
      EXPECT_EQ(form.FirstVisibleRow, 1);
      EXPECT_EQ(form.LastVisibleRow, count);
    } else {
      EXPECT_EQ(form.LastVisibleRow - form.FirstVisibleRow + 1, kSeasonPageRows);
      EXPECT_LE(form.LastVisibleRow, count);
    }
    for (int row = form.FirstVisibleRow; row <= form.LastVisibleRow; ++row) {
      const SeasonRow& shown = form.SeasonTable.rows[static_cast<size_t>(row - 1)];
      const size_t line = static_cast<size_t>(3 + row - form.FirstVisibleRow);
      ASSERT_LT(line, lines.size());
      EXPECT_EQ(lines[line].substr(0, 12 + std::min<size_t>(shown.history.size(), 23)),
                FormatDate(shown.when) + "  " + shown.history.substr(0, 23))
          << "row " << row;
    }
    long points = std::count_if(form.Picture1.Items().begin(), form.Picture1.Items().end(),
                                [](const CanvasItem& item) { return std::holds_alternative<CanvasPoint>(item); });
    long measured = std::count_if(form.SeasonTable.rows.begin(), form.SeasonTable.rows.end(),
                                  [](const SeasonRow& row) { return row.measured; });
    EXPECT_EQ(points, measured);
  }

  std::mt19937 random_;
  TempFolder folder_;
  RandomDialogs dialogs_;
  FakeClock clock_;
  FakeMetrics metrics_;
  FakePrinter printer_;
  NoDevices hid_;
  std::unique_ptr<Form1> form_;
  std::string pendingUpload_, lastUpload_;
  bool typedScore_ = false, typedSeason_ = false;
  bool askedForMemory_ = false;
  std::vector<std::string> trace_;
};

long EnvNumber(const char* name, long fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

TEST(ClickSequences, EveryStepChangesOnlyTheFilesItStores) {
  const unsigned seed = static_cast<unsigned>(EnvNumber("RC_SEQUENCE_SEED", 20261212));
  const long steps = EnvNumber("RC_SEQUENCE_STEPS", 4000);
  // Sessions of a few hundred steps, each from a fresh program folder, so
  // that both short and long histories of clicks come up.
  constexpr long kSessionSteps = 400;
  std::map<std::string, long> stored;
  for (long done = 0, session = 0; done < steps; ++session) {
    SCOPED_TRACE("seed " + std::to_string(seed) + ", session " + std::to_string(session));
    Session s(seed + static_cast<unsigned>(session));
    for (long i = 0; i < kSessionSteps && done < steps; ++i, ++done) {
      s.Step(static_cast<int>(i));
      if (::testing::Test::HasFailure()) return;
    }
    for (const auto& [what, count] : s.stored) stored[what] += count;
  }
  std::ostringstream summary;
  summary << steps << " steps from seed " << seed << "; steps that wrote or deleted files:";
  for (const auto& [what, count] : stored) summary << " " << what << " " << count << ";";
  std::cout << summary.str() << "\n";
  // A run that never stored a score, deleted a line or saved a group proves nothing about them.
  if (steps >= 4000) {
    for (const char* what : {"score", "Enter", "Delete on canvas", "upload", "Delete in history list", "Export"}) {
      EXPECT_GT(stored[what], 0) << what << " never happened: " << summary.str();
    }
  }
}

}  // namespace
}  // namespace rc::test
