// The start list's lines: the group, the date, the ten test names, then the
// listed athletes in number order.
#include <gtest/gtest.h>

#include "views/StartListLines.h"

namespace rc::test {
namespace {

TEST(StartListLines, LinesOfAGroup) {
  std::array<std::string, kTestCount> testNames{};
  testNames[0] = "Sprint";
  testNames[9] = "Jump";
  AthleteTableType athletes{};
  athletes[7] = {"7", "Ann", "12", "150", "40", "left", "not shown"};
  athletes[3] = {"abc", "Bob", "", "", "", "", ""};      // no number: listed as 0
  athletes[5] = {"250", "Too big", "", "", "", "", ""};  // not listed
  athletes[12] = {"12.5", "Cy", "", "", "", "", ""};
  athletes[9] = {"", "No number", "", "", "", "", ""};  // no athlete in this row

  const std::vector<std::string> expected = {
      "Group  = Team A.txt",
      "Date  =  01-15-2024",
      "         ",
      "EventName 0  =  Sprint",
      "EventName 1  =  ",
      "EventName 2  =  ",
      "EventName 3  =  ",
      "EventName 4  =  ",
      "EventName 5  =  ",
      "EventName 6  =  ",
      "EventName 7  =  ",
      "EventName 8  =  ",
      "EventName 9  =  Jump",
      "         ",
      "Athlete #  =   0   Name  =  Bob    Age  =      Height  =      Weight  =      Misc  =  ",
      "Athlete #  =   7   Name  =  Ann    Age  =  12    Height  =  150    Weight  =  40    Misc  =  left",
      "Athlete #  =   12.5   Name  =  Cy    Age  =      Height  =      Weight  =      Misc  =  ",
  };
  EXPECT_EQ(StartListLines("Team A.txt", "01-15-2024", testNames, athletes), expected);
}

}  // namespace
}  // namespace rc::test
