// The name of a new results history: group, date and twelve-hour time.
#include <gtest/gtest.h>

#include "files/HistoryNames.h"
#include "files/HistoryStamp.h"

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

// What decode-raw reads from a raw copy's name when told nothing else: the
// history's name and the date on its second line.
TEST(HistoryNameOfRawCopy, NameAndDateAsTheProgramStoredThem) {
  struct Case {
    const char* raw;
    const char* history;
    const char* date;
  } cases[] = {
      {"TimerData/Raw/Team_12-05-2026_2_07_PM_.bin", "Team_12-05-2026_2_07_PM_.txt", "12-05-2026"},
      {"Raw\\Team_01-15-2024_09_05_AM_12.bin", "Team_01-15-2024_09_05_AM_12.txt", "01-15-2024"},
      // A group's name may hold a date of its own: the stamp's is the one.
      {"Camp_07-01-2026__12-05-2026_0_30_PM_.bin", "Camp_07-01-2026__12-05-2026_0_30_PM_.txt", "12-05-2026"},
      {"Camp_07-01-2026_1_00_AM_x_03-02-2025_11_59_PM_2.bin", "Camp_07-01-2026_1_00_AM_x_03-02-2025_11_59_PM_2.txt",
       "03-02-2025"},
      {"raw.bin", "raw.txt", "01-01-2000"},  // no name of ours: a date of none
      {"Team_12-05-2026_.bin", "Team_12-05-2026_.txt", "01-01-2000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HistoryNameOfRawCopy(c.raw), c.history);
    EXPECT_EQ(DateInHistoryName(c.history), c.date) << c.history;
  }
}

}  // namespace
}  // namespace rc::test
