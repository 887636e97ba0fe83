// The names a results history is shown, printed and exported with: the start
// list of the group in its own name, never whatever start list the window
// still holds from another group.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/Messages.h"
#include "files/VersionNames.h"
#include "support/Coach.h"

namespace rc::test {
namespace {

namespace fs = std::filesystem;

const char* const kTeamHistory = "Team_01-15-2024_10_05_AM_.txt";
const char* const kOtherHistory = "Other_01-16-2024_09_00_AM_.txt";

// Groups Team and Other, each with a history of athlete 3 in test 0 and each
// naming them its own way; Other's history has an earlier version.
struct TwoGroups : Coach {
  TwoGroups() : Coach(Start::Later) {
    PutGroup("Team.txt", {{"3", "Tia Team"}}, {"Team Dash"});
    PutGroup("Other.txt", {{"3", "Oli Other"}}, {"Other Dash"});
    PutHistory(kTeamHistory, {{1, 3, 0, 1, 0, 1, {"12.500"}}});
    PutHistory(kOtherHistory, {{1, 3, 0, 1, 0, 1, {"11.000"}}, {2, 3, 0, 1, 0, 1, {"10.500"}}});
    Write(TimerData("Previous") / MakeVersionName(kOtherHistory, {2024, 1, 16, 9, 30, 0}, 1),
          HistoryFileBytes(kOtherHistory, {{1, 3, 0, 1, 0, 1, {"11.000"}}}));
    StartProgram();
    PickGroup("Team.txt");
    PickHistory(kTeamHistory);
  }
  // Earlier Versions with no file on screen, the entry of Other's history chosen.
  void RestoreOthersHistory() {
    WhileNextBoxIsOpen([this] {
      const auto& entries = dialogs.lists.back().entries;
      for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].rfind(kOtherHistory, 0) == 0) dialogs.choices.push_back(i);
      }
    });
    Press(form.Command_Versions);
  }
  std::string Printed() {
    Press(form.PrintC);
    std::string text;
    for (const auto& line : printer.documents.back()) {
      for (const PrintedText& placed : line) text += placed.text + " ";
      text += "\n";
    }
    return text;
  }
  std::string Canvas() const {
    std::string text;
    for (const std::string& line : CanvasLines()) text += line + "\n";
    return text;
  }
};

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// After group Team is deleted its start list stays in the window; a history
// of Other put back by Earlier Versions names Other's athletes and tests on
// the screen, in a ranking and on paper, or none once Other's file is gone
// too. No group file is written for it, and Enter still stores nothing
// without a group named.
TEST(HistoryGroupNames, AHistoryPutBackWearsItsOwnGroupsNames) {
  for (bool otherGone : {false, true}) {
    SCOPED_TRACE(otherGone ? "Other.txt gone" : "Other.txt there");
    TwoGroups c;
    c.Answer({true});
    c.PressDelete(c.form.Combo1);
    ASSERT_FALSE(c.Exists(c.UserData("Team.txt")));
    if (otherGone) fs::remove(c.UserData("Other.txt"));
    c.Press(c.form.Command_StartList);
    ASSERT_TRUE(c.CanvasLineWith("Tia Team")) << "the deleted group's start list stays on screen";
    const auto groupFiles = c.FilesIn(c.UserData());
    const std::string other = c.Read(c.UserData("Other.txt"));

    c.RestoreOthersHistory();
    ASSERT_EQ(c.form.Combo2.Text(), kOtherHistory);
    for (const std::string& shown : {c.Canvas(), c.Printed()}) {
      EXPECT_TRUE(Has(shown, "11.000")) << shown;
      EXPECT_FALSE(Has(shown, "Tia Team") || Has(shown, "Team Dash")) << shown;
      EXPECT_EQ(Has(shown, "Oli Other"), !otherGone) << shown;
      EXPECT_EQ(Has(shown, "Other Dash"), !otherGone) << shown;
    }
    EXPECT_TRUE(Has(c.Printed(), "Group  =  Other.txt")) << "the heading names the history's group";
    c.TypeAthlete({"", "typed"});
    c.ClickCanvasLine(4);  // its row 1: athlete 3, whom the boxes never name as Team's
    EXPECT_EQ(c.AthleteBoxes(), (std::vector<std::string>{"3", "", "", "", "", ""}));
    c.Press(c.form.Command_SortRank);
    c.Type(c.form.Text_Athlete, "0");
    c.Press(c.form.Command_Enter);
    EXPECT_FALSE(Has(c.Canvas(), "Tia Team"));
    EXPECT_EQ(Has(c.Canvas(), "Oli Other"), !otherGone);

    c.Press(c.form.Command_StartList);
    EXPECT_TRUE(c.CanvasLineWith("Tia Team")) << "the start list in the window is not touched";
    c.TypeAthlete({"4", "Flo"});
    c.Press(c.form.Command_Enter);
    EXPECT_EQ(c.LastMessage(), kGroupNameMissingMessage);
    EXPECT_EQ(c.FilesIn(c.UserData()), groupFiles);
    EXPECT_EQ(c.Read(c.UserData("Other.txt")), other);
  }
}

}  // namespace
}  // namespace rc::test
