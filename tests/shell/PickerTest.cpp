#include <gtest/gtest.h>

#include <filesystem>

#include "files/FileUtils.h"
#include "base/Messages.h"
#include "support/TestForm.h"

namespace rc::test {
namespace {

namespace fs = std::filesystem;

std::string GroupFile(const std::string& test0, const std::string& athleteLine) {
  std::string text = "         \r\nSTART\r\n" + test0 + "\r\n";
  for (int k = 1; k < 10; ++k) text += "\r\n";
  return text + "G.txt\r\n" + athleteLine + "\r\n";
}

std::string HistoryFile(int athlete, const std::string& finish) {
  return "START\r\n 1  ,  " + std::to_string(athlete) + "  ,  0  ,  1  ,  0  ,  1  , " + finish + " , \r\n";
}

// The third group's name differs from AB only in case where that makes two files.
const std::string kThird = kNamesDifferByCase ? "Ab" : "Ac";

// Groups A, AB and Ab, each with results histories, plus the timer link's raw uploads.
void StoreGroups(TestForm& t) {
  fs::path user = t.folder.Path() / "UserData", timer = t.folder.Path() / "TimerData";
  fs::create_directories(user);
  fs::create_directories(timer / "Raw");
  WriteBytes(user / "A.txt", GroupFile("Dash A", "3 , Ann , 14 , , , , "));
  WriteBytes(user / "AB.txt", GroupFile("Dash AB", "4 , Bea , , , , , "));
  WriteBytes(user / (kThird + ".txt"), GroupFile("Dash Ab", "5 , Cy , , , , , "));
  WriteBytes(timer / "A_01-15-2024_09_00_AM_.txt", HistoryFile(3, "9.000"));
  WriteBytes(timer / "A_01-15-2024_10_00_AM_.txt", HistoryFile(3, "10.000"));
  WriteBytes(timer / "AB_01-15-2024_11_00_AM_.txt", HistoryFile(4, "11.000"));
  WriteBytes(timer / (kThird + "_01-16-2024_08_00_AM_.txt"), HistoryFile(5, "8.000"));
  WriteBytes(timer / "Raw" / "A_01-15-2024_11_30_AM_.txt", HistoryFile(3, "99.000"));
}

void Choose(ComboBox& combo, const std::string& entry) {
  const auto& items = combo.Items();
  auto it = std::find(items.begin(), items.end(), entry);
  ASSERT_NE(it, items.end()) << entry;
  combo.SetListIndexFromView(static_cast<int>(it - items.begin()));
}

TEST(Pickers, EmptyFoldersGiveNewGroupAndOneEmptyEntry) {
  TestForm t;
  Form1& form = t.Load();
  EXPECT_EQ(form.Combo1.Items(), (std::vector<std::string>{"New Group", ""}));
  form.GroupFileName = "Team.txt";
  form.FillHistoryList();
  EXPECT_EQ(form.Combo2.Items(), (std::vector<std::string>{""}));
  EXPECT_EQ(form.CurrentFolder, form.UserDataPath);
}

TEST(Pickers, FirstGroupLoadsItsStartListAndListsOnlyItsOwnHistories) {
  TestForm t;
  StoreGroups(t);
  Form1& form = t.Load();
  EXPECT_EQ(form.Combo1.Items(), (std::vector<std::string>{"New Group", "A.txt", "AB.txt", kThird + ".txt"}));
  form.Text_Athlete.SetTextFromView("3");
  form.InstructionsShown = 1;
  form.StartListShown = 0;
  Choose(form.Combo1, "A.txt");
  form.Combo1_Click();

  EXPECT_EQ(form.GroupFileName, "A.txt");
  EXPECT_EQ(form.Combo2.Items(),
            (std::vector<std::string>{"A_01-15-2024_09_00_AM_.txt", "A_01-15-2024_10_00_AM_.txt"}));
  EXPECT_EQ(form.AthleteTable[3][1], "Ann");
  EXPECT_EQ(form.TestNames[0], "Dash A");
  EXPECT_EQ(form.Text_Event0.Text(), "Dash A");
  EXPECT_EQ(form.Text_Name.Text(), "");  // the athlete boxes end empty
  EXPECT_EQ(form.StartListShown, 1);
  EXPECT_EQ(form.InstructionsShown, 0);
  EXPECT_EQ(form.ResultCount, 0);  // the first group chosen loads no history
  EXPECT_EQ(form.HistoryFileName, "");
  EXPECT_TRUE(t.dialogs.messages.empty());
}

TEST(Pickers, SecondGroupLoadsItsOwnLastHistory) {
  TestForm t;
  StoreGroups(t);
  Form1& form = t.Load();
  Choose(form.Combo1, kThird + ".txt");
  form.Combo1_Click();
  Choose(form.Combo1, "A.txt");
  form.Combo1_Click();

  EXPECT_EQ(form.HistoryFileName, "A_01-15-2024_10_00_AM_.txt");
  EXPECT_EQ(form.Combo2.Text(), "A_01-15-2024_10_00_AM_.txt");
  EXPECT_EQ(form.ResultCount, 1);
  EXPECT_EQ(form.ResultTimes(0, 1), 10000);
  EXPECT_EQ(form.AthleteTable[5][1], "");  // the earlier group's athletes are gone
  EXPECT_EQ(form.AthleteTable[3][1], "Ann");

  // A group without histories loads none and leaves the one empty entry.
  fs::remove(t.folder.Path() / "TimerData" / "AB_01-15-2024_11_00_AM_.txt");
  Choose(form.Combo1, "AB.txt");
  form.Combo1_Click();
  EXPECT_EQ(form.Combo2.Items(), (std::vector<std::string>{""}));
  EXPECT_EQ(form.HistoryFileName, "");
  EXPECT_TRUE(t.dialogs.messages.empty());
  EXPECT_TRUE(t.dialogs.questions.empty());
}

TEST(Pickers, NewGroupEmptiesTheStartListAndTheValues) {
  TestForm t;
  StoreGroups(t);
  Form1& form = t.Load();
  Choose(form.Combo1, "A.txt");
  form.Combo1_Click();
  Choose(form.Combo2, "A_01-15-2024_10_00_AM_.txt");
  form.Combo2_Click();
  form.RankCount = 1;
  form.Text_Name.SetTextFromView("typed");
  t.clock.waits.clear();

  Choose(form.Combo1, "New Group");
  form.Combo1_Click();
  EXPECT_EQ(form.GroupFileName, "");
  EXPECT_EQ(form.ResultCount, 0);
  EXPECT_EQ(form.RankCount, 0);
  EXPECT_EQ(form.ResultTimes(0, 1), 0);
  EXPECT_EQ(form.ResultKeys(1, 1), 3);  // keys keep their old numbers
  EXPECT_EQ(form.AthleteTable[3][0], "");
  EXPECT_EQ(form.TestNames[0], "");
  EXPECT_EQ(form.Text_Event0.Text(), "");
  EXPECT_EQ(form.Text_Name.Text(), "");
  EXPECT_EQ(form.StartListShown, 1);
  EXPECT_EQ(t.clock.waits, (std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(100)}));
  // A new group has no histories, and the table holds none of the group before.
  EXPECT_EQ(form.Combo2.Items(), (std::vector<std::string>{""}));
  EXPECT_EQ(form.Combo2.Text(), "");
  EXPECT_FALSE(form.ResultsFile.Bound());
  EXPECT_FALSE(form.GroupFile.Bound());

  form.Combo1_KeyUp(kKeyDelete, 0);
  EXPECT_EQ(t.dialogs.messages, (std::vector<std::string>{"File Name Missing"}));
}

TEST(Pickers, ChoosingAHistory) {
  TestForm t;
  StoreGroups(t);
  Form1& form = t.Load();
  Choose(form.Combo1, "A.txt");
  form.Combo1_Click();

  form.Combo1.SetTextFromView("");
  Choose(form.Combo2, "A_01-15-2024_09_00_AM_.txt");
  form.Combo2_Click();
  EXPECT_EQ(t.dialogs.messages, (std::vector<std::string>{"Group Name Missing"}));
  EXPECT_EQ(form.ResultCount, 0);
  EXPECT_EQ(form.StartListShown, 1);

  form.Combo1.SetTextFromView("A.txt");
  form.ResultTimes(5, 1) = 123;  // a leftover value
  form.Combo2_Click();
  EXPECT_EQ(form.HistoryFileName, "A_01-15-2024_09_00_AM_.txt");
  EXPECT_EQ(form.StartListShown, 0);
  EXPECT_EQ(form.ResultCount, 1);
  EXPECT_EQ(form.ResultTimes(0, 1), 9000);
  EXPECT_EQ(form.ResultTimes(5, 1), 0);
}

TEST(Pickers, DeleteKeyInTheGroupList) {
  TestForm t;
  StoreGroups(t);
  Form1& form = t.Load();
  Choose(form.Combo1, "AB.txt");
  form.Combo1_Click();
  fs::path file = t.folder.Path() / "UserData" / "AB.txt";

  form.Combo1_KeyUp(kKeyDelete, 1);  // Shift+Delete
  form.Combo1_KeyUp(kKeyDelete, 2);  // Ctrl+Delete
  form.Combo1_KeyUp(65, 0);          // another key
  EXPECT_TRUE(t.dialogs.questions.empty());

  form.Combo1_KeyUp(kKeyDelete, 0);  // Cancel
  EXPECT_EQ(t.dialogs.questions, (std::vector<std::string>{"Delete File  AB.txt"}));
  EXPECT_TRUE(fs::exists(file));
  EXPECT_EQ(form.Combo1.ListCount(), 4);

  t.dialogs.answers = {true};
  form.Combo1_KeyUp(kKeyDelete, 0);
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(form.Combo1.Items(), (std::vector<std::string>{"New Group", "A.txt", kThird + ".txt"}));
  // The start list stays on screen, but nothing names the deleted file as a
  // place to write it again.
  EXPECT_EQ(form.GroupFileName, "");
  EXPECT_EQ(form.Combo1.Text(), "");
  EXPECT_FALSE(form.GroupFile.Bound());
  EXPECT_EQ(form.AthleteTable[4][1], "Bea");
  EXPECT_TRUE(t.dialogs.messages.empty());
}

TEST(Pickers, DeleteKeyInTheHistoryList) {
  TestForm t;
  StoreGroups(t);
  Form1& form = t.Load();
  form.Combo2_KeyUp(kKeyDelete, 0);
  EXPECT_EQ(t.dialogs.messages, (std::vector<std::string>{"File Name Missing"}));

  Choose(form.Combo1, "A.txt");
  form.Combo1_Click();
  Choose(form.Combo2, "A_01-15-2024_09_00_AM_.txt");
  form.Combo2_Click();
  fs::path file = t.folder.Path() / "TimerData" / "A_01-15-2024_09_00_AM_.txt";

  form.Combo2_KeyUp(kKeyDelete, 4);  // Alt+Delete
  form.Combo2_KeyUp(kKeyDelete, 0);  // Cancel
  EXPECT_TRUE(fs::exists(file));
  EXPECT_EQ(form.ResultCount, 1);

  t.dialogs.answers = {true};
  form.Combo2_KeyUp(kKeyDelete, 0);
  EXPECT_EQ(t.dialogs.questions, (std::vector<std::string>(2, "Delete File  A_01-15-2024_09_00_AM_.txt")));
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(form.Combo2.Items(), (std::vector<std::string>{"A_01-15-2024_10_00_AM_.txt"}));
  EXPECT_EQ(form.ResultCount, 0);
  EXPECT_EQ(form.RankCount, 0);
  EXPECT_EQ(form.ResultTimes(0, 1), 0);
  EXPECT_EQ(form.HistoryFileName, "");
  EXPECT_EQ(form.Combo2.Text(), "");
  EXPECT_FALSE(form.ResultsFile.Bound());
  EXPECT_TRUE(fs::exists(t.folder.Path() / "TimerData" / "Raw"));
}

TEST(Pickers, UnsafeNamesAreNeverDeleted) {
  TestForm t;
  StoreGroups(t);
  Form1& form = t.Load();
  t.dialogs.answers = {true, true};
  form.GroupFileName = "../TimerData/Raw";
  form.Combo1_KeyUp(kKeyDelete, 0);
  form.ResultsFile.name = "Raw/A_01-15-2024_11_30_AM_.txt";
  form.Combo2_KeyUp(kKeyDelete, 0);
  EXPECT_EQ(t.dialogs.messages, (std::vector<std::string>(2, kNameCharactersMessage)));
  EXPECT_TRUE(t.dialogs.questions.empty());
  EXPECT_TRUE(fs::exists(t.folder.Path() / "TimerData" / "Raw" / "A_01-15-2024_11_30_AM_.txt"));
}

}  // namespace
}  // namespace rc::test
