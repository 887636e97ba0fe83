// Athletes typed into the six boxes and stored with Enter; a picked line
// fills the boxes; the mode buttons empty them.
#include <gtest/gtest.h>

#include "shell/TeamFixture.h"

namespace rc::test {
namespace {

bool HasLineStarting(const Coach& c, const std::string& start) {
  for (const std::string& line : c.CanvasLines()) {
    if (line.rfind(start, 0) == 0) return true;
  }
  return false;
}

// The number typed names the start-list row, halves going to the even
// neighbour: the athlete there is replaced.
TEST(AthleteEntry, TheTypedNumberChoosesTheRow) {
  struct Case {
    const char* typed;
    const char* replaced;
  } cases[] = {{"13.5", "A14"}, {"12.5", "A12"}, {"007", "A7"}, {" 0 ", "A0"}};
  for (const Case& k : cases) {
    Coach c(Coach::Start::Later);
    c.PutGroup("Team.txt", {{"0", "A0"}, {"7", "A7"}, {"12", "A12"}, {"13", "A13"}, {"14", "A14"}});
    c.StartProgram();
    c.PickGroup("Team.txt");
    c.TypeAthlete({k.typed, "Kim"});
    c.Press(c.form.Command_Enter);
    EXPECT_FALSE(c.CanvasLineWith(std::string("Name  =  ") + k.replaced + " ")) << k.typed;
    EXPECT_TRUE(c.CanvasLineWith("Name  =  Kim ")) << k.typed;
    EXPECT_EQ(c.CanvasLines().size(), 14u + 5u) << k.typed;
  }
}

TEST(AthleteEntry, AllFieldsAndTheTestNamesAreStoredAndTheNumberAloneTakesTheAthleteOff) {
  Coach c;
  c.TypeGroupName("Team");
  c.TypeTestName(3, "Shuttle");
  c.Press(c.form.Command_Enter);  // no athlete: the test names are stored
  EXPECT_TRUE(c.Messages().empty());
  EXPECT_TRUE(c.CanvasLineWith("EventName 3  =  Shuttle"));
  EXPECT_NE(c.Read(c.UserData("Team.txt")).find("\r\nShuttle\r\n"), std::string::npos);

  c.TypeAthlete({"12", "Lee Ray", "14", "160", "48", "left"});
  c.Press(c.form.Command_Enter);
  EXPECT_TRUE(HasLineStarting(
      c, "Athlete #  =   12   Name  =  Lee Ray    Age  =  14    Height  =  160    Weight  =  48    Misc  =  left"));
  EXPECT_NE(c.Read(c.UserData("Team.txt")).find("\r\n12 , Lee Ray , 14 , 160 , 48 , left , \r\n"), std::string::npos);
  EXPECT_EQ(c.AthleteBoxes(), kEmptyBoxes);

  c.TypeAthlete({"12"});  // only the number: the athlete leaves the list, on the coach's word
  c.Answer({true});
  c.Press(c.form.Command_Enter);
  EXPECT_FALSE(c.CanvasLineWith("Lee Ray"));
  EXPECT_EQ(c.Read(c.UserData("Team.txt")).find("Lee Ray"), std::string::npos);
}

// A coach who types a listed athlete's number and presses Return may expect
// a profile: the athlete is taken off only after the question Delete asks,
// and Cancel leaves the boxes, the start list and its file as they were.
TEST(AthleteEntry, TheNumberAloneTakesAListedAthleteOffOnlyAfterTheQuestion) {
  for (bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    Coach c(Coach::Start::Later);
    c.PutGroup("Team.txt", {{"5", "Eve First", "14"}, {"7", "Kim Doe"}});
    c.StartProgram();
    c.PickGroup("Team.txt");
    const std::string file = c.Read(c.UserData("Team.txt"));
    c.Type(c.form.Text_Athlete, "5");
    c.Answer({ok});
    c.PressReturnIn(c.form.Text_Athlete);
    EXPECT_EQ(c.Questions(), std::vector<std::string>{"Delete Athlete 5 Eve First"});
    EXPECT_EQ(c.CanvasLineWith("Eve First").has_value(), !ok);
    EXPECT_EQ(c.Read(c.UserData("Team.txt")).find("Eve First") != std::string::npos, !ok);
    if (!ok) {
      EXPECT_EQ(c.Read(c.UserData("Team.txt")), file);
      EXPECT_EQ(c.AthleteBoxes(), (std::vector<std::string>{"5", "", "", "", "", ""}));
    }
    EXPECT_TRUE(c.CanvasLineWith("Kim Doe"));
  }
  // A number naming no listed athlete takes nobody off: nothing to ask.
  Coach c(Coach::Start::Later);
  c.PutGroup("Team.txt", {{"7", "Kim Doe"}});
  c.StartProgram();
  c.PickGroup("Team.txt");
  c.Type(c.form.Text_Athlete, "5");
  c.PressReturnIn(c.form.Text_Athlete);
  EXPECT_TRUE(c.Questions().empty());
  EXPECT_TRUE(c.CanvasLineWith("Kim Doe"));
}

TEST(AthleteEntry, APickedLineFillsTheBoxesFromTheStartList) {
  Coach c(Coach::Start::Later);
  std::vector<std::string> testNames(10);
  testNames[9] = "Last";
  c.PutGroup("Team.txt", {{"7", "Kim Doe", "15", "", "50", "m"}}, testNames);
  c.PutHistory(kTeamHistory, {{1, 7, 0, 1, 0, 1, {"12.000"}}, {2, 230, 0, 1, 0, 1, {"13.000"}}});
  c.StartProgram();
  c.PickGroup("Team.txt");
  c.ClickCanvasLine(14);  // athlete 7 on the start list
  EXPECT_EQ(c.AthleteBoxes(), (std::vector<std::string>{"7", "Kim Doe", "15", "", "50", "m"}));
  EXPECT_EQ(c.form.Text_Event9.Text(), "Last");

  // A result row of an athlete the start list cannot hold (the timer sends up
  // to 255) fills nothing and empties the number box.
  c.PickHistory(kTeamHistory);
  c.TypeAthlete({"x", "kept", "kept"});
  c.ClickCanvasLine(5);
  EXPECT_EQ(c.AthleteBoxes(), (std::vector<std::string>{"", "kept", "kept", "", "", ""}));
  c.ClickCanvasLine(4);
  EXPECT_EQ(c.AthleteBoxes(), (std::vector<std::string>{"7", "Kim Doe", "15", "", "50", "m"}));
}

TEST(AthleteEntry, AModeButtonEmptiesTheSixAthleteBoxesOnly) {
  TeamCoach c(NumberedRows(3));
  TypeIntoAthleteBoxes(c);
  c.TypeTestName(0, "Dash");
  c.Press(c.form.Command_SortRank);
  EXPECT_EQ(c.AthleteBoxes(), kEmptyBoxes);
  EXPECT_EQ(c.form.Text_Event0.Text(), "Dash");
}

}  // namespace
}  // namespace rc::test
