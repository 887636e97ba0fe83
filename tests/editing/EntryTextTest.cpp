// The athlete number typed for Enter: wholly a number that rounds to 0..199.
#include <gtest/gtest.h>

#include "editing/EntryText.h"

namespace rc::test {
namespace {

TEST(EntryText, TheTypedAthleteNumberNamesARowOnlyWhenWhollyANumberFrom0To199) {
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
  for (const Case& c : cases) EXPECT_EQ(TypedAthleteRow(c.typed), c.row) << '"' << c.typed << '"';
}

}  // namespace
}  // namespace rc::test
