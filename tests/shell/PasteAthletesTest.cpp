// A roster pasted from a spreadsheet onto the start list: one question says
// what is stored and what is not, OK stores it as Enter would.
#include <gtest/gtest.h>

#include <string>

#include "files/GroupFormat.h"
#include "support/Coach.h"

namespace rc::test {
namespace {

// The rows as a spreadsheet copies them: cells by tabs, lines by CR LF.
std::string Rows(const std::vector<std::string>& rows) {
  std::string text;
  for (const std::string& row : rows) text += row + "\r\n";
  return text;
}

TEST(PasteAthletes, TwentyFiveRowsWithAHeaderAreStoredAsEnterWouldStoreThem) {
  Coach c(Coach::Start::Later);
  c.PutGroup("Team.txt", {{"3", "Lee Ray", "14"}}, {"Dash"});
  c.StartProgram();
  c.PickGroup("Team.txt");
  const std::string before = c.Read(c.UserData("Team.txt"));
  std::vector<std::string> rows = {"Athlete #\tName\tAge\tHeight\tWeight\tMisc"};
  for (int n = 1; n <= 25; ++n) rows.push_back(std::to_string(n) + "\tRunner " + std::to_string(n) + "\t1" + std::to_string(n % 10));
  c.Answer({true});
  c.PasteOnCanvas(Rows(rows));
  ASSERT_EQ(c.Questions().size(), 1u);
  EXPECT_EQ(c.Questions()[0], "25 Athletes Will Be Stored Into Team.txt, Replacing Athletes # 3\nStore Them?");
  EXPECT_TRUE(c.Messages().empty());
  const GroupFileContents stored = ParseGroupFile(c.Read(c.UserData("Team.txt")));
  ASSERT_EQ(stored.athletes.size(), 25u);
  EXPECT_EQ(stored.athletes[2].fields[1], "Runner 3") << "athlete 3 replaced";
  EXPECT_EQ(stored.testNames[0], "Dash");
  EXPECT_TRUE(c.CanvasLineWith("Runner 22")) << "the start list shows them";
  // The file as it was is an earlier version.
  ASSERT_EQ(c.FilesIn(c.UserData("Previous")).size(), 1u);
  EXPECT_EQ(c.Read(c.UserData("Previous") / c.FilesIn(c.UserData("Previous"))[0]), before);
}

TEST(PasteAthletes, ARowThatCannotBeStoredIsNamedAndNothingOfItIsStored) {
  Coach c(Coach::Start::Later);
  c.PutGroup("Team.txt", {{"3", "Lee Ray", "14"}});
  c.StartProgram();
  c.PickGroup("Team.txt");
  const std::string text = Rows({"7\tKim Doe\t15", "250\tToo Far", "8\tSmith, John", "9\tAnn"});
  // Cancel first: nothing changes.
  c.PasteOnCanvas(text);
  ASSERT_EQ(c.Questions().size(), 1u);
  const std::string& question = c.Questions()[0];
  EXPECT_EQ(question.rfind("2 Athletes Will Be Stored Into Team.txt. Not Stored:\nLine 2 (250  Too Far): ", 0), 0u)
      << question;
  EXPECT_NE(question.find("\nLine 3 (8  Smith, John): "), std::string::npos) << question;
  EXPECT_FALSE(c.CanvasLineWith("Kim Doe"));
  c.ClearBoxes();
  c.Answer({true});
  c.PasteOnCanvas(text);
  const std::string stored = c.Read(c.UserData("Team.txt"));
  EXPECT_NE(stored.find("7 , Kim Doe , 15"), std::string::npos);
  EXPECT_NE(stored.find("9 , Ann"), std::string::npos);
  EXPECT_EQ(stored.find("Too Far"), std::string::npos);
  EXPECT_EQ(stored.find("Smith"), std::string::npos);
  EXPECT_NE(stored.find("3 , Lee Ray"), std::string::npos) << "the athletes there stay";
}

TEST(PasteAthletes, OnlyOntoTheStartListOfANamedGroupAndNeverFromNothing) {
  Coach c(Coach::Start::Later);
  c.PutGroup("Team.txt", {{"3", "Lee Ray"}});
  c.PutHistory("Team_01-15-2024_10_05_AM_.txt", {{1, 3, 0, 1, 0, 1, {"12.500"}}});
  c.StartProgram();
  c.PasteOnCanvas(Rows({"7\tKim Doe"}));  // no group typed or chosen
  EXPECT_EQ(c.Messages(), std::vector<std::string>{"Group Name Missing"});
  c.PickGroup("Team.txt");
  c.ClearBoxes();
  c.PasteOnCanvas("");
  c.PasteOnCanvas(Rows({"Athlete #\tName", "abc\tNo Number"}));  // a header, then a row of no number
  c.PickHistory("Team_01-15-2024_10_05_AM_.txt");
  c.PasteOnCanvas(Rows({"7\tKim Doe"}));
  ASSERT_EQ(c.Messages().size(), 3u);
  EXPECT_EQ(c.Messages()[0], "Nothing To Paste: Copy The Rows Of Athletes In The Spreadsheet First");
  EXPECT_EQ(c.Messages()[1].rfind("No Athlete Can Be Stored From What Was Pasted:\nLine 2 (abc  No Number): ", 0), 0u)
      << c.Messages()[1];
  EXPECT_EQ(c.Messages()[2], "Athletes Are Pasted Onto The Start List: Click Start List First");
  EXPECT_TRUE(c.Questions().empty());
  EXPECT_EQ(c.Read(c.UserData("Team.txt")).find("Kim Doe"), std::string::npos);
}

}  // namespace
}  // namespace rc::test
