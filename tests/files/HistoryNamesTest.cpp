// The name of a new results history: group, date and twelve-hour time.
#include <gtest/gtest.h>

#include "files/HistoryNames.h"

namespace rc::test {
namespace {

TEST(HistoryNameStem, GroupDateAndTwelveHourTime) {
  struct Case {
    int hour, minute, second;
    const char* name;
  } cases[] = {
      {14, 7, 33, "Team A_12-05-2026_2_07_PM_"},   {9, 5, 10, "Team A_12-05-2026_09_05_AM_"},
      {12, 30, 0, "Team A_12-05-2026_0_30_PM_"},   {0, 15, 42, "Team A_12-05-2026_00_15_AM_"},
      {23, 59, 59, "Team A_12-05-2026_11_59_PM_"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HistoryNameStem("Team A", {2026, 12, 5, c.hour, c.minute, c.second}), c.name);
    EXPECT_TRUE(IsHistoryNameOf(std::string(c.name) + ".txt", "Team A")) << c.name;
  }
  EXPECT_EQ(GroupBaseName("Team A.txt"), "Team A");
}

}  // namespace
}  // namespace rc::test
