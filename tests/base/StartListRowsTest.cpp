#include <gtest/gtest.h>

#include "base/StartListRows.h"

namespace rc::test {
namespace {

AthleteRow Row(std::string number, std::string name = "Kim Doe") {
  return AthleteRow{std::move(number), std::move(name), "14", "170", "60", "left", ""};
}

// Typed for Enter or read from a group file: one rule.
TEST(StartListRows, AnAthleteNumberNamesARowOnlyWhenWhollyANumberFrom0To199) {
  struct Case {
    const char* typed;
    std::optional<int> row;
  } cases[] = {
      {"12", 12},    {"007", 7},    {" 7 ", 7},   {"0", 0},      {"199", 199},
      {"12.5", 12},  {"13.5", 14},  {"199.4", 199},  // halves to the even neighbour
      {"199.5", std::nullopt},  {"200", std::nullopt}, {"-1", std::nullopt}, {"-0.7", std::nullopt},
      {"", std::nullopt},       {"x", std::nullopt},   {"abc", std::nullopt}, {"12b", std::nullopt},
      {"1e3", std::nullopt},    {"1 2", std::nullopt}, {"+", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(AthleteRowOf(c.typed), c.row) << '"' << c.typed << '"';
}

// The one rule the start list, its printout, its file and the selection share.
TEST(StartListRows, ListedAthleteHasANumberBelow200) {
  const struct {
    const char* field0;
    bool listed;
  } cases[] = {
      {"0", true},    {"12", true},  {"199", true}, {"199.9", true}, {"-3", true},  {"abc", true},  // "abc" reads as 0
      {" 7", true},   {"", false},   {"200", false}, {"250", false}, {"1e3", true},  // "1e3" reads as 1
  };
  for (const auto& c : cases) EXPECT_EQ(IsListedAthlete(Row(c.field0)), c.listed) << '"' << c.field0 << '"';
}

TEST(StartListRows, ListedNumberAsTheLineShowsIt) {
  EXPECT_EQ(ListedNumber(Row("12")), " 12");
  EXPECT_EQ(ListedNumber(Row("0")), " 0");
  EXPECT_EQ(ListedNumber(Row("12b")), " 12");
  EXPECT_EQ(ListedNumber(Row("-2.5")), "-2.5");
}

TEST(StartListRows, AthleteLineOnScreenAndOnPaper) {
  const AthleteRow row = Row("12");
  EXPECT_EQ(AthleteLine(row, AthleteLineFor::Screen),
            "Athlete #  =   12   Name  =  Kim Doe    Age  =  14    Height  =  170    Weight  =  60    Misc  =  left");
  EXPECT_EQ(AthleteLine(row, AthleteLineFor::Paper),
            "Athlete #  =   12    Name  =  Kim Doe    Age  =  14    Height  =  170    Weight  =  60    Misc  =  left");
  EXPECT_EQ(AthleteLine(Row("-2.5", ""), AthleteLineFor::Screen),
            "Athlete #  =  -2.5   Name  =      Age  =  14    Height  =  170    Weight  =  60    Misc  =  left");
}

}  // namespace
}  // namespace rc::test
