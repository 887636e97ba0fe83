// The group list and the results-history list: what each lists, what a pick
// loads, and Delete in either list.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "base/Messages.h"
#include "support/Coach.h"
#include "support/FullDisk.h"

namespace rc::test {
namespace {

namespace fs = std::filesystem;

// The third group's name differs from AB only in case where that makes two files.
const std::string kThird = kNamesDifferByCase ? "Ab" : "Ac";
const std::string kA9 = "A_01-15-2024_09_00_AM_.txt", kA10 = "A_01-15-2024_10_00_AM_.txt";

StoredRow Finish(int athlete, const std::string& finish) { return {1, athlete, 0, 1, 0, 1, {finish}}; }

// Groups A, AB and Ab, each with results histories, plus a raw upload.
struct ThreeGroups : Coach {
  ThreeGroups() : Coach(Start::Later) {
    PutGroup("A.txt", {{"3", "Ann", "14"}}, {"Dash A"});
    PutGroup("AB.txt", {{"4", "Bea"}}, {"Dash AB"});
    PutGroup(kThird + ".txt", {{"5", "Cy"}}, {"Dash Ab"});
    PutHistory(kA9, {Finish(3, "9.000")});
    PutHistory(kA10, {Finish(3, "10.000")});
    PutHistory("AB_01-15-2024_11_00_AM_.txt", {Finish(4, "11.000")});
    PutHistory(kThird + "_01-16-2024_08_00_AM_.txt", {Finish(5, "8.000")});
    Write(TimerData("Raw") / "A_01-15-2024_11_30_AM_.bin", "raw bytes");
    StartProgram();
  }
  // The results table, on its screen.
  bool ResultsShow(const std::string& text) {
    Press(form.Command_TestZozezov);
    return CanvasLineWith(text).has_value();
  }
};

TEST(Pickers, EmptyFoldersGiveNewGroupAndOneEmptyEntry) {
  Coach c(Coach::Start::Later);
  c.PutGroup("Team.txt", {{"1", "Ann"}});
  c.StartProgram();
  EXPECT_EQ(c.ListItems(c.form.Combo1), (std::vector<std::string>{"New Group", "Team.txt"}));
  EXPECT_TRUE(c.ListItems(c.form.Combo2).empty()) << "filled once a group is chosen";
  c.PickGroup("Team.txt");
  EXPECT_EQ(c.ListItems(c.form.Combo2), (std::vector<std::string>{""}));
  EXPECT_TRUE(c.Messages().empty());

  Coach empty;
  EXPECT_EQ(empty.ListItems(empty.form.Combo1), (std::vector<std::string>{"New Group", ""}));
}

TEST(Pickers, FirstGroupLoadsItsStartListAndListsOnlyItsOwnHistories) {
  ThreeGroups c;
  EXPECT_EQ(c.ListItems(c.form.Combo1), (std::vector<std::string>{"New Group", "A.txt", "AB.txt", kThird + ".txt"}));
  c.Press(c.form.Command_Instructions);
  c.Type(c.form.Text_Athlete, "3");
  c.PickGroup("A.txt");

  // A.txt's histories only: not AB's, whose names also begin with "A".
  EXPECT_EQ(c.ListItems(c.form.Combo2), (std::vector<std::string>{kA9, kA10}));
  EXPECT_EQ(c.LitButtons(), (std::vector<std::string>{"Command_StartList", "Command_Finish"}));
  EXPECT_TRUE(c.CanvasLineWith("Ann")) << "the start list, not the instructions";
  EXPECT_EQ(c.form.Text_Event0.Text(), "Dash A");
  EXPECT_EQ(c.AthleteBoxes(), std::vector<std::string>(6, "")) << "the athlete boxes end empty";
  // The first group chosen loads no history.
  EXPECT_EQ(c.form.Combo2.Text(), "");
  EXPECT_FALSE(c.ResultsShow("9.000"));
  EXPECT_FALSE(c.ResultsShow("10.000"));
  EXPECT_TRUE(c.Messages().empty());
}

TEST(Pickers, SecondGroupLoadsItsOwnLastHistory) {
  ThreeGroups c;
  c.PickGroup(kThird + ".txt");
  c.PickGroup("A.txt");
  EXPECT_EQ(c.form.Combo2.Text(), kA10);
  EXPECT_TRUE(c.CanvasLineWith("Ann"));
  EXPECT_FALSE(c.CanvasLineWith("Cy")) << "the earlier group's athletes are gone";
  EXPECT_TRUE(c.ResultsShow("10.000"));

  // A group without histories loads none and leaves the one empty entry.
  fs::remove(c.TimerData("AB_01-15-2024_11_00_AM_.txt"));
  c.PickGroup("AB.txt");
  EXPECT_EQ(c.ListItems(c.form.Combo2), (std::vector<std::string>{""}));
  EXPECT_EQ(c.form.Combo2.Text(), "");
  EXPECT_FALSE(c.ResultsShow("10.000"));
  EXPECT_TRUE(c.Messages().empty());
  EXPECT_TRUE(c.Questions().empty());
}

TEST(Pickers, NewGroupEmptiesTheStartListAndTheValues) {
  ThreeGroups c;
  c.PickGroup("A.txt");
  c.PickHistory(kA10);
  c.Type(c.form.Text_Name, "typed");
  c.clock.waits.clear();

  c.PickGroup("New Group");
  EXPECT_FALSE(c.CanvasLineWith("Ann"));
  EXPECT_EQ(c.LitButtons(), (std::vector<std::string>{"Command_StartList", "Command_Finish"}));
  EXPECT_EQ(c.form.Text_Event0.Text(), "");
  EXPECT_EQ(c.AthleteBoxes(), std::vector<std::string>(6, ""));
  EXPECT_EQ(c.clock.waits, std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(100)});
  // A new group has no histories, and the table holds none of the group before.
  EXPECT_EQ(c.ListItems(c.form.Combo2), (std::vector<std::string>{""}));
  EXPECT_EQ(c.form.Combo2.Text(), "");
  EXPECT_FALSE(c.ResultsShow("10.000"));
  c.EnterScore("3", "17", "0");
  EXPECT_EQ(c.LastMessage(), kChooseHistoryMessage);
  EXPECT_EQ(c.StoredRows(kA10).size(), 1u);
  // Nor is the start list A.txt's: saving it under that name asks first.
  c.Press(c.form.Command_StartList);
  c.TypeGroupName("A");
  c.TypeAthlete({"8", "Dee"});
  c.Press(c.form.Command_Enter);  // Cancel
  EXPECT_EQ(c.Questions(), std::vector<std::string>{std::string("A.txt") + kReplaceGroupQuestion});

  c.PickGroup("New Group");
  c.ClearBoxes();
  c.PressDelete(c.form.Combo1);
  EXPECT_EQ(c.Messages(), std::vector<std::string>{kFileNameMissingMessage});
  EXPECT_TRUE(c.Questions().empty());
}

TEST(Pickers, ChoosingAHistory) {
  ThreeGroups c;
  c.PickGroup("A.txt");

  c.TypeGroupName("");
  c.PickHistory(kA9);
  EXPECT_EQ(c.Messages(), std::vector<std::string>{kGroupNameMissingMessage});
  EXPECT_EQ(c.form.Combo2.Text(), "") << "the pick loaded nothing";
  EXPECT_EQ(c.LitButtons(), (std::vector<std::string>{"Command_StartList", "Command_Finish"}));

  c.TypeGroupName("A.txt");
  c.PickHistory(kA10);
  EXPECT_EQ(c.LitButtons(), (std::vector<std::string>{"Command_TestZozezov", "Command_Finish"}));
  EXPECT_TRUE(c.CanvasLineWith("10.000"));
  c.PickHistory(kA9);
  EXPECT_EQ(c.form.Combo2.Text(), kA9);
  EXPECT_TRUE(c.CanvasLineWith("9.000"));
  EXPECT_FALSE(c.CanvasLineWith("10.000")) << "nothing of the history before stays";
}

TEST(Pickers, DeleteKeyInTheGroupList) {
  ThreeGroups c;
  c.PickGroup("AB.txt");

  c.PressKey(c.form.Combo1, kKeyDelete, 1);  // Shift+Delete
  c.PressKey(c.form.Combo1, kKeyDelete, 2);  // Ctrl+Delete
  c.PressKey(c.form.Combo1, 65, 0);          // another key
  EXPECT_TRUE(c.Questions().empty());

  c.PressDelete(c.form.Combo1);  // Cancel
  EXPECT_EQ(c.Questions(), std::vector<std::string>{"Delete File  AB.txt"});
  EXPECT_TRUE(c.Exists(c.UserData("AB.txt")));
  EXPECT_EQ(c.ListItems(c.form.Combo1).size(), 4u);

  c.Answer({true});
  c.PressDelete(c.form.Combo1);
  EXPECT_FALSE(c.Exists(c.UserData("AB.txt")));
  EXPECT_EQ(c.ListItems(c.form.Combo1), (std::vector<std::string>{"New Group", "A.txt", kThird + ".txt"}));
  EXPECT_EQ(c.form.Combo1.Text(), "");
  EXPECT_TRUE(c.Messages().empty());
  // The start list stays on screen, but nothing names the deleted file as a
  // place to write it again.
  EXPECT_TRUE(c.CanvasLineWith("Bea"));
  c.TypeAthlete({"6", "Flo"});
  c.Press(c.form.Command_Enter);
  EXPECT_EQ(c.LastMessage(), kGroupNameMissingMessage);
  EXPECT_FALSE(c.Exists(c.UserData("AB.txt")));
}

TEST(Pickers, DeleteKeyInTheHistoryList) {
  ThreeGroups c;
  c.PressDelete(c.form.Combo2);
  EXPECT_EQ(c.Messages(), std::vector<std::string>{kFileNameMissingMessage});

  c.PickGroup("A.txt");
  c.PickHistory(kA9);
  c.PressKey(c.form.Combo2, kKeyDelete, 4);  // Alt+Delete
  c.PressDelete(c.form.Combo2);              // Cancel
  EXPECT_TRUE(c.Exists(c.TimerData(kA9)));
  EXPECT_TRUE(c.CanvasLineWith("9.000"));

  c.Answer({true});
  c.PressDelete(c.form.Combo2);
  EXPECT_EQ(c.Questions(), std::vector<std::string>(2, "Delete File  " + kA9));
  EXPECT_FALSE(c.Exists(c.TimerData(kA9)));
  EXPECT_EQ(c.ListItems(c.form.Combo2), std::vector<std::string>{kA10});
  EXPECT_EQ(c.form.Combo2.Text(), "");
  EXPECT_FALSE(c.CanvasLineWith("9.000"));
  EXPECT_TRUE(c.Exists(c.TimerData("Raw") / "A_01-15-2024_11_30_AM_.bin"));
  // The table is no file's now: a score is not written anywhere.
  c.EnterScore("3", "17", "0");
  EXPECT_EQ(c.LastMessage(), kChooseHistoryMessage);
  EXPECT_FALSE(c.Exists(c.TimerData(kA9)));
}

// What the window shows and holds, to compare before and after a Delete.
struct WindowSeen {
  std::vector<std::string> canvas, groups, histories;
  std::string group, history;
  friend bool operator==(const WindowSeen&, const WindowSeen&) = default;
};
WindowSeen Seen(const Coach& c) {
  return {c.CanvasLines(), c.ListItems(c.form.Combo1), c.ListItems(c.form.Combo2), c.form.Combo1.Text(),
          c.form.Combo2.Text()};
}

// A group file or history that cannot be removed (immutable, or held open by
// another program) or that the coach made read-only stays, with a message,
// and the screen, the lists and the bindings stay as they were: the next
// Enter still stores into the group, the next score into the history. Both
// editions alike; a read-only file is known by its mode, even to root.
TEST(Pickers, ADeleteThatFailsSaysSoAndChangesNothing) {
  for (bool readOnly : {false, true}) {
    for (bool groups : {true, false}) {
      SCOPED_TRACE(std::string(readOnly ? "read-only " : "undeletable ") + (groups ? "group file" : "history"));
      ThreeGroups c;
      c.PickGroup("A.txt");
      c.PickHistory(kA9);
      if (groups) c.Press(c.form.Command_StartList);
      const fs::path file = groups ? c.UserData("A.txt") : c.TimerData(kA9);
      const std::string bytes = c.Read(file);
      if (readOnly) fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
      const WindowSeen before = Seen(c);
      {
        std::optional<UndeletableFiles> undeletable;
        if (!readOnly) undeletable.emplace();
        c.Answer({true});
        c.PressDelete(groups ? static_cast<Control&>(c.form.Combo1) : c.form.Combo2);
      }
      const std::string name = groups ? "A.txt" : kA9;
      if (readOnly) {
        EXPECT_TRUE(c.Questions().empty()) << "nothing to ask about a file that stays";
        EXPECT_EQ(c.Messages(), std::vector<std::string>{name + kReadOnlyNotDeletedMessage});
      } else {
        EXPECT_EQ(c.Messages(), std::vector<std::string>{kErrorDeletingFileMessage});
      }
      EXPECT_EQ(c.Read(file), bytes);
      EXPECT_TRUE(Seen(c) == before) << "the window changed";
      EXPECT_TRUE(c.FilesIn(file.parent_path() / "Previous").empty()) << "a version of a file that stayed";
      fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
      c.ClearBoxes();
      if (groups) {
        c.TypeAthlete({"6", "Flo"});
        c.Press(c.form.Command_Enter);
        EXPECT_NE(c.Read(file).find("Flo"), std::string::npos) << "the start list no longer the group's";
      } else {
        c.EnterScore("3", "17", "0");
        EXPECT_EQ(c.StoredRows(kA9).size(), 2u) << "the table no longer the history's";
      }
      EXPECT_TRUE(c.Messages().empty());
    }
  }
}

// A file another program named so that it is no safe name is listed, but
// never read or deleted: such names can only be made outside Windows.
TEST(Pickers, UnsafeNamesAreNeverReadOrDeleted) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows makes no file of such a name";
#endif
  for (const std::string name : {"a\\b.txt", "c:x.txt", "tab\there.txt"}) {
    SCOPED_TRACE(name);
    const std::string history = name.substr(0, name.size() - 4) + "_01-15-2024_09_00_AM_.txt";
    Coach c(Coach::Start::Later);
    c.PutGroup(name, {{"1", "Ann"}});
    c.PutHistory(history, {Finish(1, "9.000")});
    c.StartProgram();
    ASSERT_TRUE(c.PickGroup(name));
    EXPECT_EQ(c.Messages(), std::vector<std::string>{kNameCharactersMessage});
    EXPECT_FALSE(c.CanvasLineWith("Ann"));
    ASSERT_TRUE(c.PickHistory(history));
    EXPECT_FALSE(c.CanvasLineWith("9.000"));
    c.Answer({true, true});
    c.PressDelete(c.form.Combo1);
    c.PressDelete(c.form.Combo2);  // nothing was read: nothing is named to delete
    EXPECT_EQ(c.Messages(), (std::vector<std::string>{kNameCharactersMessage, kNameCharactersMessage,
                                                      kNameCharactersMessage, kFileNameMissingMessage}));
    EXPECT_TRUE(c.Questions().empty());
    EXPECT_TRUE(c.Exists(c.UserData(name)));
    EXPECT_TRUE(c.Exists(c.TimerData(history)));
  }
}

}  // namespace
}  // namespace rc::test
