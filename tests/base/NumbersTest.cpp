#include <gtest/gtest.h>

#include "base/Numbers.h"
#include "base/Platform.h"

namespace rc {
namespace {

TEST(NumericValue, ReadsTheLeadingNumber) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"12b", 12},   {"x", 0},        {"", 0},          {" - 3.5", -3.5}, {"  1 2 3", 123}, {"007", 7},
      {"12.5", 12.5}, {"-1", -1},     {"+4", 4},        {".5", 0.5},      {"-.5", -0.5},  {"1.2.3", 1.2},
      {"\t7", 7},    {"--3", 0},      {"-", 0},         {"7.", 7},        {"1e3", 1},     {"abc12", 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(NumericValue(c.text), c.value) << '"' << c.text << '"';
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  struct Case {
    double in, out;
  } cases[] = {{12.5, 12}, {13.5, 14}, {12.4, 12}, {12.6, 13}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {7, 7}};
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
  EXPECT_EQ(ToInt16(32767.4).value(), 32767);
  EXPECT_FALSE(ToInt16(32767.6).has_value());
  EXPECT_FALSE(ToInt16(-32769).has_value());
  EXPECT_EQ(ToInt32(-2147483648.0).value(), INT32_MIN);
  EXPECT_FALSE(ToInt32(2147483648.0).has_value());
}

TEST(NumberForms, FixedFileAndSignedForms) {
  EXPECT_EQ(FormatFixed(0.845, 3), "0.845");
  EXPECT_EQ(FormatFixed(5 / 1000.0, 3), "0.005");
  EXPECT_EQ(FormatFixed(35 / 10.0, 1), "3.5");
  EXPECT_EQ(FormatFixed(0, 3), "0.000");
  EXPECT_EQ(FormatFixed(-5 / 1000.0, 3), "-0.005");
  EXPECT_EQ(FormatFixed(12345, 0), "12345");
  EXPECT_EQ(FormatFileNumber(12), " 12 ");
  EXPECT_EQ(FormatFileNumber(0), " 0 ");
  EXPECT_EQ(FormatFileNumber(-3), "-3 ");
  EXPECT_EQ(FormatSignedNumber(7), " 7");
  EXPECT_EQ(FormatSignedNumber(0), " 0");
  EXPECT_EQ(FormatSignedNumber(-2.5), "-2.5");
  EXPECT_EQ(FormatSignedNumber(12.5), " 12.5");
  EXPECT_EQ(FormatDate({2026, 12, 5, 14, 7, 33}), "12-05-2026");
}

}  // namespace
}  // namespace rc
