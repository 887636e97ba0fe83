// Long random sequences of what a coach does (picking groups and histories,
// typing, Enter, Get Memory with and without the timer, uploads nobody asked
// for, the same upload twice and uploads landing while a question is open,
// group picks while an upload is under way, scores, deletions on both
// screens, ranking, profiles, seasons and the instructions, exports, deleting
// files in the lists, OK and Cancel), through the window's controls.
//
// The test keeps its own model of what the window shows: the screen, the
// entry mode, the page, the group chosen. After every step:
//   - the box captions and the lit buttons are what the model says;
//   - what Enter wrote is what the captions said before it: athletes into
//     the group file, a score into the history on screen, nothing for a
//     ranking, a profile or a season;
//   - the files on disk changed only as that step may change them (earlier
//     versions and exports only ever added, uploads only add);
//   - the results table on screen is the history its list names.
//
// RC_SEQUENCE_SEED and RC_SEQUENCE_STEPS choose the run; ./test runs a short one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "base/MemoryImage.h"
#include "base/Numbers.h"
#include "files/GroupFormat.h"
#include "files/HistoryFormat.h"
#include "files/HistoryNames.h"
#include "files/PreviousVersions.h"
#include "files/StoredText.h"
#include "shell/StoredFiles.h"
#include "support/Coach.h"
#include "support/RandomMemory.h"
#include "support/FullDisk.h"
#include "views/FormattedRow.h"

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

// The row lines of a stored history, in order.
std::vector<std::string> RowLines(const std::string& bytes) {
  auto lines = LinesAfterStart(bytes);
  return lines ? *lines : std::vector<std::string>{};
}

template <typename T>
const T& Pick(std::mt19937& random, const std::vector<T>& choices) {
  return choices[random() % choices.size()];
}

bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

// What an upload shown after a command may say.
bool IsUploadMessage(const std::string& text) {
  const std::string updated = " Is Updated";
  return text == "No File Name" || text == "Error Writing File" || text == "The Timer Held No Results" ||
         (text.size() > updated.size() && text.compare(text.size() - updated.size(), updated.size(), updated) == 0);
}

// What the window shows, as the coach understands it.
enum class Shown { StartList, Results, Ranking, Profile, Season, Instructions };
enum class Mode { Athletes, Score, Rank, Profile, Season };

const char* Name(Shown s) {
  const char* names[] = {"start list", "results", "ranking", "profile", "season", "instructions"};
  return names[static_cast<int>(s)];
}
const char* Name(Mode m) {
  const char* names[] = {"athletes", "score", "rank", "profile", "season"};
  return names[static_cast<int>(m)];
}

// The captions a mode gives the six entry labels.
std::vector<std::string> CaptionsOf(Mode mode) {
  switch (mode) {
    case Mode::Score:
      return {"Athlete #", "Score", "Test ID #", "", "", ""};
    case Mode::Rank:
      return {"Test ID #", "", "", "", "", ""};
    case Mode::Profile:
      return {"Athlete #", "", "", "", "", ""};
    case Mode::Season:
      return {"Athlete #", "Test ID #", "", "", "", ""};
    case Mode::Athletes:
      break;
  }
  return {"Athlete #", "Name", "Age", "Height", "Weight", "Misc"};
}

// The mode the captions on screen say Enter serves.
std::optional<Mode> ModeOfCaptions(const std::vector<std::string>& captions) {
  for (Mode m : {Mode::Athletes, Mode::Score, Mode::Rank, Mode::Profile, Mode::Season}) {
    if (CaptionsOf(m) == captions) return m;
  }
  return std::nullopt;
}

struct Model {
  Shown screen = Shown::StartList;
  Mode mode = Mode::Athletes;
  Shown under = Shown::StartList;  // what the instructions cover
  int page = 1;
  std::string group;  // the group file chosen; empty: none, or New Group

  bool OnResults() const {
    return screen == Shown::Results || screen == Shown::Ranking || screen == Shown::Profile || screen == Shown::Season;
  }
  Shown Acting() const { return screen == Shown::Instructions ? under : screen; }
  void Show(Shown s, Mode m) {
    if (s == Shown::Instructions && screen != Shown::Instructions) under = OnResults() ? Shown::Results : Shown::StartList;
    screen = s;
    mode = s == Shown::StartList || s == Shown::Instructions ? Mode::Athletes : m;
  }
  std::vector<std::string> LitButtons() const {
    std::vector<std::string> lit;
    const Shown seen = Acting();
    if (seen == Shown::StartList) lit.push_back("Command_StartList");
    if (seen != Shown::StartList) lit.push_back("Command_TestZozezov");
    if (screen == Shown::Instructions) lit.push_back("Command_Instructions");
    if (mode == Mode::Score) lit.push_back("Command_Score");
    if (mode == Mode::Rank) lit.push_back("Command_SortRank");
    if (mode == Mode::Profile) lit.push_back("SortData");
    if (mode == Mode::Season) lit.push_back("Command_Season");
    lit.push_back(page == 1 ? "Command_Finish" : "Command_Split");
    std::sort(lit.begin(), lit.end());
    return lit;
  }
};

// The canvas and the lists' texts, to compare before and after a step.
struct Seen {
  std::vector<std::string> canvas;
  std::string group, history;
  bool operator==(const Seen&) const = default;
};

// A Delete in a list whose file stayed: its name, whether it was read-only,
// and the window as it was before.
struct FailedDelete {
  std::string name;
  bool readOnly = false;
  Seen before;
};

class Session {
 public:
  explicit Session(unsigned seed) : random_(seed) {
    c_.clock.now = {2026, 12, 5, 11, 58, 0};
    c_.StartProgram();
    ArmTicksUnderBoxes();
  }

  // One random action and every check after it; a failure names the step,
  // also one the fixture throws (a canvas it cannot read).
  void Step(int step) {
    try {
      CheckedStep(step);
    } catch (const std::exception& e) {
      std::ostringstream recent;
      for (const std::string& t : trace_) recent << " | " << t;
      FAIL() << "step " << step << " threw: " << e.what() << "\n  recent:" << recent.str();
    }
  }

  // How often each kind of action happened or changed files.
  std::map<std::string, long> counts;

 private:
  void CheckedStep(int step) {
    Form1& form = c_.form;
    c_.ClearBoxes();
    c_.dialogs.lists.clear();
    answers_.clear();
    for (int i = 0; i < 8; ++i) answers_.push_back(random_() % 3 != 0);
    c_.dialogs.answers.assign(answers_.begin(), answers_.end());
    const Disk before = ReadDisk(c_.ProgramFolder());
    const Model was = model_;
    const auto captionsBefore = c_.EntryCaptions();
    const std::string historyBefore = form.Combo2.Text();
    modeRefused_ = false;
    failedDelete_.reset();
    const std::string action = Act();
    trace_.push_back(action);
    if (trace_.size() > 12) trace_.erase(trace_.begin());
    const Disk after = ReadDisk(c_.ProgramFolder());

    std::ostringstream where;
    where << "step " << step << ": " << action << " (was " << Name(was.screen) << ", " << Name(was.mode)
          << ", group '" << was.group << "')\n  recent:";
    for (const std::string& t : trace_) where << " | " << t;
    SCOPED_TRACE(where.str());

    FollowUploads(before, after);
    if (failedDelete_) CheckFailedDelete(before, after);
    if (modeRefused_) {
      // Over the start list a mode button says what it needs.
      const auto& said = c_.Messages();
      EXPECT_NE(std::find(said.begin(), said.end(), "Pick A Zozezov History Or Click Test Zozezov First"), said.end());
    }
    CheckFiles(action, was, captionsBefore, historyBefore, before, after);
    CheckWhatIsShown();
    CheckBinding();
    ASSERT_FALSE(::testing::Test::HasFailure());
    if (!historyBefore.empty()) ++counts["(steps with a history bound)"];
    if (model_.screen == Shown::Season) ++counts["(steps with a season on screen)"];
  }

  // While a box is open the window's timer goes on ticking: now and then a
  // tick runs, and with it an upload may land under the question.
  void ArmTicksUnderBoxes() {
    c_.WhileNextBoxIsOpen([this] {
      if (random_() % 4 == 0) {
        ++counts["(ticks under a box)"];
        c_.Tick();
      }
      ArmTicksUnderBoxes();
    });
  }

  bool AnsweredOk(const std::string& question) const {
    const auto& asked = c_.Questions();
    for (size_t i = 0; i < asked.size(); ++i) {
      if (asked[i] == question && i < answers_.size() && answers_[i]) return true;
    }
    return false;
  }
  bool Asked(const std::string& start, bool* ok = nullptr) const {
    const auto& asked = c_.Questions();
    for (size_t i = 0; i < asked.size(); ++i) {
      if (!StartsWith(asked[i], start)) continue;
      if (ok) *ok = i < answers_.size() && answers_[i];
      return true;
    }
    return false;
  }

  std::string Act() {
    Form1& form = c_.form;
    // A coach follows a pick with Delete, and a typed score with Enter, more
    // often than chance would.
    if (marked_ && random_() % 2 == 0) return DeleteOnCanvas();
    if (typedForEnter_ && random_() % 4 != 0) {
      typedForEnter_ = false;
      return Enter();
    }
    typedForEnter_ = false;
    // A group picked is mostly followed by an athlete typed into it.
    if (pickedGroup_ && random_() % 2 == 0) {
      pickedGroup_ = false;
      static const std::vector<std::string> numbers = {"1", "3", "7", "12"};
      static const std::vector<std::string> names = {"Ann", "Kim Doe", "Lee Ray"};
      c_.TypeAthlete({Pick(random_, numbers), Pick(random_, names), "14"});
      typedForEnter_ = true;
      return "type an athlete";
    }
    pickedGroup_ = false;
    // A timer that is plugged in answers Get Memory over the next ticks.
    if (request_.pending && !c_.timer.reports.empty() && random_() % 3 != 0) {
      c_.Tick();
      return "tick";
    }
    const bool historyOnScreen = !form.Combo2.Text().empty() && model_.screen == Shown::Results;
    if (historyOnScreen && model_.mode != Mode::Score && random_() % 8 == 0) return Act(12);
    if (!model_.group.empty() && !request_.pending && random_() % 12 == 0) return Act(9);
    if (model_.mode == Mode::Score && random_() % 3 == 0) {
      static const std::vector<std::string> numbers = {"1", "2", "3", "7", "12", "0", "1", "7",
                                                       "abc", "40000", "250", "12"};
      c_.Type(form.Text_Athlete, Pick(random_, numbers));
      c_.Type(form.Text_Name, Pick(random_, numbers));
      c_.Type(form.Text_Age, std::to_string(random_() % 4));
      typedForEnter_ = true;
      return "type a score";
    }
    if ((model_.mode == Mode::Season || model_.mode == Mode::Rank || model_.mode == Mode::Profile) &&
        random_() % 2 == 0) {
      static const std::vector<std::string> athletes = {"1", "2", "3", "4", "5", "7", "12", "", "250"};
      c_.Type(form.Text_Athlete, Pick(random_, athletes));
      c_.Type(form.Text_Name, std::to_string(random_() % 4));
      typedForEnter_ = true;
      return "type a number";
    }
    // With no group chosen (none yet, New Group, or one deleted) Earlier
    // Versions lists every file: the way to put back another group's history.
    if (model_.group.empty() && random_() % 8 == 0) return EarlierVersions();
    return Act(static_cast<int>(random_() % 31));
  }

  std::string Act(int choice) {
    Form1& form = c_.form;
    switch (choice) {
      case 0:
      case 1: {
        const auto items = form.Combo1.Items();
        if (items.empty()) return "no groups";
        const std::string entry = Pick(random_, items);
        c_.PickGroup(entry);
        model_.Show(Shown::StartList, Mode::Athletes);
        model_.group = entry == "New Group" ? "" : entry;
        marked_ = false;
        pickedGroup_ = true;
        return "pick group " + entry;
      }
      case 2:
      case 3: {
        const auto items = form.Combo2.Items();
        if (items.empty()) return "no histories listed";
        const std::string entry = Pick(random_, items);
        const bool grouped = !form.Combo1.Text().empty();
        c_.PickHistory(entry);
        if (grouped) model_.Show(Shown::Results, model_.mode);
        marked_ = false;
        return "pick history " + entry;
      }
      case 4: {
        static const std::vector<std::string> names = {"Team", "Team_girls", "U16",  "Team.txt", "New Group",
                                                       "",     "Relay",      "Team", "U16",      "Team_girls",
                                                       std::string(210, 'L'),  "bad/name"};
        c_.TypeGroupName(Pick(random_, names));
        return "type group '" + form.Combo1.Text().substr(0, 20) + "'";
      }
      case 5:
      case 6: {
        static const std::vector<std::string> numbers = {"", "0", "1", "2", "3", "5", "7", "12", "abc", "-3", "250", "7.5"};
        static const std::vector<std::string> texts = {"", "Ann", "Kim Doe", "Smith, John", "Li\r\n", "Tab\tName", "15"};
        c_.Type(form.Text_Athlete, Pick(random_, numbers));
        c_.Type(form.Text_Name, Pick(random_, texts));
        c_.Type(form.Text_Age, Pick(random_, numbers));
        if (random_() % 4 == 0) {
          // Now and then a test name with a line break in it, which nothing may store.
          static const std::vector<std::string> tests = {"Sprint", "Shuttle, run", "", "Jump\r\n", "Dash", "", "Bad\nName"};
          c_.TypeTestName(static_cast<int>(random_() % 10), Pick(random_, tests));
          if (random_() % 2) {
            for (int k = 0; k < 10; ++k) {
              if (form.TextEvent(k).Text().find('\n') != std::string::npos) c_.TypeTestName(k, "");
            }
          }
        }
        return "type boxes '" + form.Text_Athlete.Text() + "' '" + form.Text_Name.Text() + "'";
      }
      case 7:
      case 8:
        return Enter();
      case 9: {
        // The timer is plugged in (mostly) and holds an upload, now and then the same one again.
        c_.timer.plugged = random_() % 6 != 0;
        c_.timer.memory = !lastUpload_.empty() && random_() % 2 == 0 ? lastUpload_ : RandomUpload();
        lastUpload_ = c_.timer.memory;
        c_.Press(form.GetMemory);
        request_ = Request{true, form.Combo1.Text().empty() ? "" : model_.group};
        model_.Show(Shown::Results, Mode::Athletes);
        marked_ = false;
        return c_.timer.plugged ? "Get Memory" : "Get Memory, timer unplugged";
      }
      case 10: {
        // Bytes nobody asked for, or the first part of an upload now and its rest later.
        c_.timer.plugged = true;
        const std::string image = RandomUpload();
        const size_t part = random_() % 3 == 0 ? image.size() / 2 : image.size();
        c_.timer.Send(image.substr(0, part));
        if (part < image.size()) restOfUpload_ = image.substr(part);
        return part < image.size() ? "timer sends half an upload" : "timer sends an upload";
      }
      case 11:
        if (!restOfUpload_.empty() && random_() % 2 == 0) {
          c_.timer.Send(restOfUpload_);
          restOfUpload_.clear();
        }
        c_.Tick();
        return "tick";
      case 12:
        c_.Press(form.Command_Score);
        modeRefused_ = model_.Acting() == Shown::StartList;
        if (!modeRefused_) {
          if (model_.mode == Mode::Score) {
            model_.Show(model_.Acting(), Mode::Athletes);
          } else {
            model_.Show(Shown::Results, Mode::Score);
          }
        }
        return "Score Entry";
      case 13:
        c_.Press(form.Command_SortRank);
        modeRefused_ = model_.Acting() == Shown::StartList;
        if (!modeRefused_) {
          if (model_.mode == Mode::Rank) {
            model_.Show(Shown::Results, Mode::Athletes);
          } else {
            model_.Show(model_.Acting() == Shown::Season ? Shown::Results : model_.Acting(), Mode::Rank);
          }
        }
        return "Sort By Rank";
      case 14:
        c_.Press(form.SortData);
        modeRefused_ = model_.Acting() == Shown::StartList;
        if (!modeRefused_) {
          model_.Show(model_.Acting() == Shown::Season ? Shown::Results : model_.Acting(), Mode::Profile);
        }
        return "Athlete Profile";
      case 15:
        c_.Press(form.Command_TestZozezov);
        model_.Show(Shown::Results, Mode::Athletes);
        return "Test Zozezov";
      case 16:
        c_.Press(form.Command_StartList);
        model_.Show(Shown::StartList, Mode::Athletes);
        return "Start List";
      case 17: {
        const bool split = random_() % 2;
        c_.Press(split ? form.Command_Split : form.Command_Finish);
        if (model_.OnResults()) model_.page = split ? 2 : 1;
        return "page";
      }
      case 18:
        c_.ScrollTo(form.VScroll1.Max() > 0 ? static_cast<int>(random_() % (form.VScroll1.Max() + 1)) : 0);
        return "scroll";
      case 19:
      case 20: {
        // Most clicks land on the first lines, where a short table's rows are.
        const int line = static_cast<int>(random_() % (random_() % 2 ? 37 : 12));
        c_.ClickCanvasLine(line);
        marked_ = HasMark();
        return "click canvas line " + std::to_string(line);
      }
      case 21:
        return DeleteOnCanvas();
      case 22: {
        const bool groups = random_() % 2;
        const std::string named = groups ? model_.group : form.Combo2.Text();
        const fs::path file = groups ? c_.UserData(named) : c_.TimerData(named);
        // Now and then the file cannot go: the coach made it read-only, or
        // the system refuses (immutable, held open by another program).
        const int fails = named.empty() || !c_.Exists(file) ? 0 : static_cast<int>(random_() % 6);
        if (fails == 1) fs::permissions(file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                                        fs::perm_options::remove);
        const auto seen = SeenNow();
        {
          std::optional<UndeletableFiles> undeletable;
          if (fails == 2) undeletable.emplace();
          c_.PressDelete(groups ? static_cast<Control&>(form.Combo1) : form.Combo2);
        }
        if (fails == 1) fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
        if (fails == 1 || (fails == 2 && AnsweredOk("Delete File  " + named))) {
          ++counts["(deletes that failed)"];
          failedDelete_ = FailedDelete{named, fails == 1, seen};
          return groups ? "Delete in group list" : "Delete in history list";
        }
        if (!named.empty() && AnsweredOk("Delete File  " + named)) {
          if (groups) {
            model_.group.clear();
          } else if (model_.OnResults()) {
            model_.Show(Shown::Results, Mode::Athletes);
          }
        }
        return groups ? "Delete in group list" : "Delete in history list";
      }
      case 23:
        c_.Press(form.Command_Season);
        if (model_.mode == Mode::Season) {
          model_.Show(Shown::Results, Mode::Athletes);
        } else if (!model_.group.empty()) {
          model_.Show(model_.Acting() == Shown::StartList ? Shown::Results : model_.Acting(), Mode::Season);
        }
        return "Season";
      case 24:
        c_.Press(form.Command_Export);
        return "Export";
      case 25:
        c_.Press(form.PrintC);
        return "Print";
      case 26:
        c_.Press(form.Command_Instructions);
        if (model_.screen == Shown::Instructions) {
          model_.Show(model_.under, Mode::Athletes);
        } else {
          model_.Show(Shown::Instructions, Mode::Athletes);
        }
        return "Instructions";
      case 27:
        return EarlierVersions();
      case 28: {
        // Rows a spreadsheet copied, now and then with one that cannot be stored.
        static const std::vector<std::string> rows = {"1\tAnn\t14", "7\tKim Doe\t15", "12\tLi", "250\tFar",
                                                      "Athlete #\tName", "3\tSmith, John", "5\tBo\t13\t160"};
        std::string text;
        for (int n = static_cast<int>(random_() % 4); n >= 0; --n) text += Pick(random_, rows) + "\r\n";
        const std::string target = GroupFileNameFor(form.Combo1.Text());
        const Disk before = ReadDisk(c_.ProgramFolder());
        c_.PasteOnCanvas(text);
        const Disk after = ReadDisk(c_.ProgramFolder());
        const std::string path = "UserData/" + target;
        if (after.count(path) && (!before.count(path) || before.at(path) != after.at(path))) {
          model_.Show(Shown::StartList, Mode::Athletes);
          model_.group = target;
        }
        return "Paste";
      }
      default:
        c_.clock.now.minute += static_cast<int>(random_() % 2);
        if (c_.clock.now.minute > 59) {
          c_.clock.now.minute = 0;
          c_.clock.now.hour = (c_.clock.now.hour + 1) % 24;
        }
        return "time passes";
    }
  }

  std::string Enter() {
    Form1& form = c_.form;
    const std::string athlete = form.Text_Athlete.Text(), second = form.Text_Name.Text();
    const std::string target = GroupFileNameFor(form.Combo1.Text());
    const Disk before = ReadDisk(c_.ProgramFolder());
    c_.Press(form.Command_Enter);
    switch (model_.mode) {
      case Mode::Rank:
        if (!athlete.empty() && NumericValue(athlete) <= 9) model_.Show(Shown::Ranking, Mode::Rank);
        break;
      case Mode::Profile:
        if (!athlete.empty() && NumericValue(athlete) <= 199) model_.Show(Shown::Profile, Mode::Profile);
        break;
      case Mode::Season:
        if (!athlete.empty() && !second.empty() && NumericValue(athlete) <= 199 && NumericValue(second) <= 9 &&
            !model_.group.empty()) {
          model_.Show(Shown::Season, Mode::Season);
        }
        break;
      case Mode::Score:
        break;
      case Mode::Athletes: {
        // Stored: the group file typed is now what it was not, or it was
        // written again as it was (nothing refused, no question cancelled).
        const Disk after = ReadDisk(c_.ProgramFolder());
        const std::string path = "UserData/" + target;
        const auto was = before.find(path), now = after.find(path);
        bool refused = false;
        for (const std::string& text : c_.Messages()) refused = refused || !IsUploadMessage(text);
        for (size_t i = 0; i < c_.Questions().size(); ++i) refused = refused || i >= answers_.size() || !answers_[i];
        if (now != after.end() && (was == before.end() || was->second != now->second || !refused)) {
          model_.Show(Shown::StartList, Mode::Athletes);
          model_.group = target;
        }
        break;
      }
    }
    marked_ = false;
    return "Enter";
  }

  // Earlier Versions: a version chosen at random (now and then none) is put
  // back and shown as picking its file would show it.
  std::string EarlierVersions() {
    c_.dialogs.choices.clear();
    const std::optional<size_t> choice = random_() % 4 == 0 ? std::nullopt : std::optional<size_t>(random_() % 6);
    c_.dialogs.choices.push_back(choice);
    restoredFile_.clear();
    c_.Press(c_.form.Command_Versions);
    const auto& lists = c_.dialogs.lists;
    const bool failed = std::find(c_.Messages().begin(), c_.Messages().end(), "Error Writing File") != c_.Messages().end();
    if (lists.size() != 1 || !choice || *choice >= lists[0].entries.size() || failed) return "Earlier Versions";
    // The file put back: the one the list is of, or the one its entry names.
    const std::string of = "Earlier Versions Of ";
    const std::string& prompt = lists[0].prompt;
    std::string file;
    if (StartsWith(prompt, of) && !StartsWith(prompt, of + "The Files") && !StartsWith(prompt, of + "Every File")) {
      const size_t end = prompt.find(", Newest First");
      file = prompt.substr(of.size(), end == std::string::npos ? std::string::npos : end - of.size());
    } else {
      const std::string& entry = lists[0].entries[*choice];
      file = entry.substr(0, entry.find("   "));
    }
    restoredFile_ = file;
    if (c_.Exists(c_.UserData(file))) {
      model_.Show(Shown::StartList, Mode::Athletes);
      model_.group = file;
    } else {
      model_.Show(Shown::Results, model_.mode);
    }
    marked_ = false;
    ++counts["(versions put back)"];
    return "Earlier Versions";
  }

  Seen SeenNow() const { return {c_.CanvasLines(), c_.form.Combo1.Text(), c_.form.Combo2.Text()}; }

  // A Delete that failed says so and changes nothing: no file, no question
  // for a read-only file, and the screen, the lists' texts and the bindings
  // as they were (unless an upload landed under its box and was shown).
  void CheckFailedDelete(const Disk& before, const Disk& after) {
    const FailedDelete& failed = *failedDelete_;
    const auto& said = c_.Messages();
    const std::string message = failed.readOnly ? failed.name + " Is Read-Only: It Was Not Deleted" : "Error Deleting File";
    EXPECT_NE(std::find(said.begin(), said.end(), message), said.end()) << message;
    if (failed.readOnly) {
      EXPECT_TRUE(c_.Questions().empty());
    }
    bool landed = false;
    for (const auto& [path, bytes] : after) {
      if (!before.count(path)) {
        landed = landed || StartsWith(path, "TimerData/Raw/");
        EXPECT_TRUE(StartsWith(path, "TimerData/")) << path << " added by a Delete that failed";
      }
    }
    for (const auto& [path, bytes] : before) {
      EXPECT_TRUE(after.count(path) && after.at(path) == bytes) << path << " changed by a Delete that failed";
    }
    if (!landed) {
      EXPECT_TRUE(SeenNow() == failed.before) << "a Delete that failed changed the window";
    }
  }

  std::string DeleteOnCanvas() {
    c_.PressDelete(c_.form.Picture1);
    marked_ = HasMark();
    return "Delete on canvas";
  }

  bool HasMark() const {
    for (const CanvasItem& item : c_.form.Picture1.Items()) {
      if (std::holds_alternative<CanvasBox>(item)) return true;
    }
    return false;
  }

  std::string RandomUpload() {
    // Now and then one with gaps, records of unknown kinds, or an empty memory.
    if (random_() % 3 == 0) return RandomMemoryImage(random_);
    MemoryImageBuilder image;
    const int records = 1 + static_cast<int>(random_() % 8);
    for (int s = 1; s <= records; ++s) {
      RecordHeader header{static_cast<uint8_t>(s), static_cast<uint8_t>(random_() % 13), 0,
                          static_cast<uint8_t>(random_() % 4)};
      if (random_() % 3 == 0) {
        image.WordAmount(header, static_cast<uint16_t>(random_() % 300));
      } else {
        const uint32_t start = static_cast<uint32_t>(random_() % 100000);
        image.TimedRun(header, {start, start + 32768 + static_cast<uint32_t>(random_() % 300000)});
      }
    }
    return image.Finish();
  }

  // The uploads that landed in this step, in the order of their raw copies
  // and questions: Get Memory's request is answered by the first; each is
  // shown (the results screen, modes ended) unless it is a requested upload
  // of a group no longer chosen.
  void FollowUploads(const Disk& before, const Disk& after) {
    int landed = 0;
    for (const auto& [path, bytes] : after) {
      if (StartsWith(path, "TimerData/Raw/") && !before.count(path)) ++landed;
    }
    bool ok = false;
    const bool sameAgain = Asked("Already stored as ", &ok);
    if (sameAgain) {
      ++counts[ok ? "(same upload stored again)" : "(same upload not stored)"];
      if (ok) --landed;  // its raw copy is counted with the question
      ++landed;
    }
    for (int i = 0; i < landed; ++i) {
      ++counts["(uploads)"];
      const bool requested = request_.pending;
      request_.pending = false;
      const bool elsewhere = requested && !request_.group.empty() && request_.group != model_.group;
      if (elsewhere) {
        ++counts["(uploads of a group no longer chosen)"];
        continue;
      }
      model_.Show(Shown::Results, Mode::Athletes);
      marked_ = false;
    }
    if (!c_.Questions().empty() && landed > 0) ++counts["(steps with an upload and a question)"];
  }

  // Each file changed only as the action says; every other one byte for byte.
  void CheckFiles(const std::string& action, const Model& was, const std::vector<std::string>& captionsBefore,
                  const std::string& historyBefore, const Disk& before, const Disk& after) {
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
    ++counts[action];
    CheckKeptAndExported(action, before, after, changed, added, removed);
    TakeUploadedFiles(added, changed, removed);
    if (changed.empty() && added.empty() && removed.empty()) return;

    const std::string history = "TimerData/" + historyBefore;
    if (action == "Enter") {
      // What Enter wrote is what the captions said before it.
      const auto mode = ModeOfCaptions(captionsBefore);
      ASSERT_TRUE(mode) << "captions of no mode";
      if (*mode == Mode::Rank || *mode == Mode::Profile || *mode == Mode::Season) {
        ADD_FAILURE() << "Enter under the captions of " << Name(*mode) << " wrote or deleted files";
        return;
      }
      EXPECT_TRUE(removed.empty());
      if (*mode == Mode::Score) {
        ++counts["score"];
        // One row more in the history on screen; test names only into the group's file.
        EXPECT_TRUE(added.empty());
        for (const std::string& path : changed) {
          if (path == history) {
            auto old = RowLines(before.at(path)), now = RowLines(after.at(path));
            ASSERT_EQ(now.size(), old.size() + 1);
            EXPECT_TRUE(std::equal(old.begin(), old.end(), now.begin()));
          } else {
            EXPECT_EQ(path, "UserData/" + was.group) << "a score wrote a file the window does not hold";
          }
        }
        return;
      }
      // Athletes: only into the group file typed, and into another group's
      // existing file only after OK.
      ++counts["group saved"];
      const std::string target = GroupFileNameFor(lastCombo1_);
      EXPECT_EQ(changed.size() + added.size(), 1u);
      for (const std::string& path : changed) {
        EXPECT_EQ(path, "UserData/" + target);
        if (target != was.group) {
          EXPECT_TRUE(AnsweredOk(target + " Already Exists: Replace It With The Start List On Screen?"))
              << "another group's file replaced unasked";
        }
      }
      for (const std::string& path : added) EXPECT_EQ(path, "UserData/" + target);
      return;
    }
    if (action == "Delete on canvas") {
      // One result line of the history on screen, after OK on the question naming it.
      EXPECT_TRUE(added.empty() && removed.empty());
      ASSERT_EQ(changed, std::set<std::string>{history});
      EXPECT_TRUE(Asked("Delete Line ") && AnsweredOk(c_.Questions().front()));
      auto old = RowLines(before.at(history)), now = RowLines(after.at(history));
      ASSERT_EQ(now.size() + 1, old.size());
      size_t i = 0;
      while (i < now.size() && now[i] == old[i]) ++i;
      old.erase(old.begin() + static_cast<std::ptrdiff_t>(i));
      EXPECT_EQ(now, old);
      return;
    }
    if (action == "Paste") {
      // Athletes pasted: only into the group file named in the group list, after OK.
      ++counts["pasted"];
      const std::string target = GroupFileNameFor(lastCombo1_);
      EXPECT_TRUE(removed.empty());
      EXPECT_EQ(changed.size() + added.size(), 1u);
      for (const std::set<std::string>* put : {&changed, &added}) {
        for (const std::string& path : *put) EXPECT_EQ(path, "UserData/" + target);
      }
      EXPECT_FALSE(c_.Questions().empty()) << "stored unasked";
      return;
    }
    if (action == "Earlier Versions") {
      // One file put back: the one chosen, in its own folder, nothing else.
      ++counts["restored"];
      EXPECT_TRUE(removed.empty());
      EXPECT_EQ(changed.size() + added.size(), 1u) << "a restore changed more than its file";
      for (const std::set<std::string>* put : {&changed, &added}) {
        for (const std::string& path : *put) EXPECT_EQ(path.substr(path.find('/') + 1), restoredFile_);
      }
      EXPECT_EQ(c_.dialogs.lists.size(), 1u);
      return;
    }
    if (action == "Delete in group list" || action == "Delete in history list") {
      const bool groups = action == "Delete in group list";
      const std::string named = groups ? "UserData/" + was.group : history;
      EXPECT_TRUE(changed.empty() && added.empty());
      EXPECT_EQ(removed, std::set<std::string>{named});
      EXPECT_TRUE(AnsweredOk("Delete File  " + named.substr(named.find('/') + 1)));
      return;
    }
    ADD_FAILURE() << "files changed by an action that stores nothing: " << changed.size() << " changed, "
                  << added.size() << " added, " << removed.size() << " removed";
  }

  // An upload adds its raw copy and, when asked for under a group, one new
  // history of the same name; it never changes or removes a file. Those
  // files are then left out of the sets.
  void TakeUploadedFiles(std::set<std::string>& added, const std::set<std::string>& changed,
                         const std::set<std::string>& removed) {
    std::set<std::string> raw;
    for (auto it = added.begin(); it != added.end();) {
      if (StartsWith(*it, "TimerData/Raw/")) {
        raw.insert(it->substr(std::string("TimerData/Raw/").size()));
        it = added.erase(it);
      } else {
        ++it;
      }
    }
    if (raw.empty()) return;
    for (auto it = added.begin(); it != added.end();) {
      const std::string name = it->substr(it->rfind('/') + 1);
      const bool history = StartsWith(*it, "TimerData/") && it->find('/') == it->rfind('/');
      const std::string stem = name.substr(0, name.size() - 4);
      if (history && raw.count(stem + ".bin")) {
        ++counts["(histories stored)"];
        // Byte for byte what decode-raw makes of its raw copy, whatever was shown or picked.
        const std::string rawBytes = c_.Read(c_.TimerData(kRawUploadFolder) / (stem + ".bin"));
        EXPECT_EQ(c_.Read(c_.ProgramFolder() / *it), HistoryOfRawCopy(stem + ".bin", rawBytes)) << *it;
        it = added.erase(it);
      } else {
        ++it;
      }
    }
    (void)changed;
    (void)removed;
  }

  // Earlier versions and exports are only ever added; an earlier version goes
  // only when its file has more than 20. Each new version holds what its file
  // held before this step, and every file replaced or deleted in this step has
  // one. Exports come from Export alone. Both are then left out of the sets.
  void CheckKeptAndExported(const std::string& action, const Disk& before, const Disk& after,
                            std::set<std::string>& changed, std::set<std::string>& added,
                            std::set<std::string>& removed) {
    auto inFolder = [](const std::string& path, const std::string& folder) { return StartsWith(path, folder); };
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
        const long kept = std::count_if(after.begin(), after.end(), [&](const auto& entry) {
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

  // The captions and the lit buttons are what the model says the window shows.
  void CheckWhatIsShown() {
    EXPECT_EQ(c_.EntryCaptions(), CaptionsOf(model_.mode)) << "the model says " << Name(model_.mode);
    std::vector<std::string> lit;
    for (const std::string& name : c_.LitButtons()) {
      if (name != "PrintC") lit.push_back(name);  // it blinks after a printed start list
    }
    std::sort(lit.begin(), lit.end());
    EXPECT_EQ(lit, model_.LitButtons()) << "the model says " << Name(model_.screen) << ", " << Name(model_.mode);
    // The start list names the group chosen.
    const auto lines = c_.CanvasLines();
    if (model_.screen == Shown::StartList && c_.form.VScroll1.Value() == 0 && !lines.empty()) {
      EXPECT_EQ(lines[0], "Group  = " + model_.group);
    }
    lastCombo1_ = c_.form.Combo1.Text();
  }

  // On the results screen, the rows drawn are those of the history the list
  // names (the names of athletes and tests come from the start list, which
  // may hold unsaved changes, so only the numbers are compared).
  void CheckBinding() {
    const std::string history = c_.form.Combo2.Text();
    if (model_.screen != Shown::Results || history.empty()) return;
    ++counts["(bindings checked)"];
    const auto stored = ParseHistoryFile(c_.Read(c_.TimerData(history)));
    ResultsTable table;
    int r = 0;
    for (const HistoryRow& row : stored.rows) {
      ++r;
      for (int k = 0; k < 6; ++k) table.keys(k, r) = row.keys[static_cast<size_t>(k)];
      for (int k = 0; k < 9; ++k) table.values(k, r) = row.values[static_cast<size_t>(k)];
    }
    const int count = r;
    const int first = count < 31 ? 1 : c_.form.VScroll1.Value() + 1;
    const int last = count < 31 ? count : first + 30;
    const auto lines = c_.CanvasLines();
    // The headings take lines 0..2 (0..1 on the split page), the rows lines 4 on.
    const size_t headingLines = model_.page == 1 ? 3 : 2;
    ASSERT_EQ(lines.size(), last >= first ? static_cast<size_t>(4 + last - first + 1) : headingLines)
        << history << " has " << count << " rows";
    // A history of another group than the chosen one names the athletes and
    // tests of its own group's file (none when it is gone), never those of
    // the start list in the window.
    const bool ownGroup = !model_.group.empty() && IsHistoryNameOf(history, GroupBaseName(model_.group));
    AthleteTableType athletes{};
    std::array<std::string, kTestCount> tests{};
    if (!ownGroup) {
      ++counts["(histories of another group shown)"];
      const std::string groupFile = GroupBaseOfHistory(history) + ".txt";
      const GroupFileContents names = ParseGroupFile(c_.Read(c_.UserData(groupFile)));
      for (size_t k = 0; k < names.testNames.size() && k < tests.size(); ++k) tests[k] = names.testNames[k];
      for (const auto& athlete : names.athletes) {
        for (size_t field = 0; field < 6; ++field) athletes[static_cast<size_t>(athlete.row)][field] = athlete.fields[field];
      }
    }
    for (int row = first; row <= last; ++row) {
      const FormattedRow shown = FormatRow(table.keys, table.values, row, athletes, tests);
      std::string line = lines[static_cast<size_t>(4 + row - first)];
      line.resize(std::max<size_t>(line.size(), 125), ' ');
      auto at = [&](size_t column, size_t width) {
        std::string text = line.substr(column - 1, width);
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
      };
      EXPECT_EQ(at(1, 6), shown.texts.Seq) << "row " << row;
      EXPECT_EQ(at(7, 9), shown.texts.AthleteNo) << "row " << row;
      if (!ownGroup) {
        EXPECT_EQ(at(16, 20), shown.texts.AthleteName) << "row " << row;
      }
      if (model_.page == 1) {
        EXPECT_EQ(at(37, 11), shown.texts.TestId) << "row " << row;
        if (!ownGroup) {
          EXPECT_EQ(at(48, 25), shown.texts.EventName) << "row " << row;
        }
        for (size_t k = 0; k <= 2; ++k) EXPECT_EQ(at(80 + 15 * k, 15), shown.cells[k]) << "row " << row;
      } else {
        for (size_t k = 3; k <= 8; ++k) EXPECT_EQ(at(37 + 15 * (k - 3), 15), shown.cells[k]) << "row " << row;
      }
    }
  }

  std::mt19937 random_;
  Coach c_{Coach::Start::Later};
  Model model_;
  std::vector<bool> answers_;
  struct Request {
    bool pending = false;
    std::string group;  // the group chosen when Get Memory was pressed
  } request_;
  std::string lastUpload_, restOfUpload_, lastCombo1_, restoredFile_;
  bool typedForEnter_ = false, marked_ = false, pickedGroup_ = false, modeRefused_ = false;
  std::optional<FailedDelete> failedDelete_;
  std::vector<std::string> trace_;
};

long EnvNumber(const char* name, long fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

TEST(ClickSequences, EveryStepShowsWhatItShouldAndChangesOnlyTheFilesItStores) {
  const unsigned seed = static_cast<unsigned>(EnvNumber("RC_SEQUENCE_SEED", 20261213));
  const long steps = EnvNumber("RC_SEQUENCE_STEPS", 4000);
  // Sessions of a few hundred steps, each from a fresh program folder, so
  // that both short and long histories of clicks come up.
  constexpr long kSessionSteps = 400;
  std::map<std::string, long> counts;
  for (long done = 0, session = 0; done < steps; ++session) {
    SCOPED_TRACE("seed " + std::to_string(seed) + ", session " + std::to_string(session));
    Session s(seed + static_cast<unsigned>(session));
    for (long i = 0; i < kSessionSteps && done < steps; ++i, ++done) {
      s.Step(static_cast<int>(i));
      if (::testing::Test::HasFailure()) return;
    }
    for (const auto& [what, count] : s.counts) counts[what] += count;
  }
  std::ostringstream summary;
  summary << steps << " steps from seed " << seed << ":";
  for (const auto& [what, count] : counts) summary << " " << what << " " << count << ";";
  std::cout << summary.str() << "\n";
  // A run that never stored a score, deleted a line or saved a group proves nothing about them.
  if (steps >= 4000) {
    for (const char* what : {"score", "group saved", "Delete on canvas", "(uploads)", "Delete in history list",
                             "Export", "(steps with an upload and a question)", "(bindings checked)", "restored"}) {
      EXPECT_GT(counts[what], 0) << what << " never happened: " << summary.str();
    }
  }
}

}  // namespace
}  // namespace rc::test
