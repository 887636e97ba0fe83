// One result row as every table shows it: the texts and the cells of each kind.
#include <gtest/gtest.h>

#include "views/FormattedRow.h"

namespace rc::test {
namespace {

TEST(FormattedRow, CellTextsByKind) {
  struct Case {
    int kind;
    std::array<int32_t, 9> values;
    std::array<const char*, 9> cells;
  } cases[] = {
      // Times in thousandths; none, or zero and below, show blank.
      {1, {845, 5, 0, -3, 0, 0, 0, 0, 12345}, {"0.845", "0.005", "", "", "", "", "", "", "12.345"}},
      {3, {1000, 0, 0, 0, 0, 0, 0, 0, 0}, {"1.000", "", "", "", "", "", "", "", ""}},
      // Direct values: the first in thousandths (always shown), the others in tenths.
      {4, {0, 35, 0, -2, 0, 0, 0, 0, 1}, {"0.000", "3.5", "", "", "", "", "", "", "0.1"}},
      {4, {-5, 0, 0, 0, 0, 0, 0, 0, 0}, {"-0.005", "", "", "", "", "", "", "", ""}},
      // Amounts as counted, without splits.
      {2, {0, 7, 0, 0, 0, 0, 0, 0, 0}, {"0", "", "", "", "", "", "", "", ""}},
      {8, {17, 99, 0, 0, 0, 0, 0, 0, 0}, {"17", "", "", "", "", "", "", "", ""}},
      {8, {-4, 0, 0, 0, 0, 0, 0, 0, 0}, {"-4", "", "", "", "", "", "", "", ""}},
      // A kind no record has: its cells are times.
      {9, {2500, 0, 0, 0, 0, 0, 0, 0, 0}, {"2.500", "", "", "", "", "", "", "", ""}},
  };
  for (const Case& c : cases) {
    const auto cells = RowCellTexts(c.kind, c.values);
    for (size_t k = 0; k < 9; ++k) EXPECT_EQ(cells[k], c.cells[k]) << "kind " << c.kind << " cell " << k;
  }
}

TEST(FormattedRow, TextsCutNamesAndLeaveNumbersWithoutANameUnnamed) {
  KeyTable keys;
  ValueTable values;
  AthleteTableType athletes{};
  std::array<std::string, kTestCount> testNames{};
  athletes[12][1] = "Abcdefghijklmnopqrstuvwxyz0123";  // cut to 20
  testNames[3] = std::string(40, 'T');                 // cut to 25
  auto row = [&](int seq, int athlete, int test) {
    keys(0, 5) = static_cast<int16_t>(seq);
    keys(1, 5) = static_cast<int16_t>(athlete);
    keys(4, 5) = static_cast<int16_t>(test);
    keys(5, 5) = 1;
    values(0, 5) = 12345;
    return FormatRow(keys, values, 5, athletes, testNames);
  };

  FormattedRow shown = row(0, 12, 3);
  EXPECT_EQ(shown.texts.Seq, "");  // SEQ 0 shows blank
  EXPECT_EQ(shown.texts.AthleteNo, "12");
  EXPECT_EQ(shown.texts.AthleteName, "Abcdefghijklmnopqrst");
  EXPECT_EQ(shown.texts.TestId, "3");
  EXPECT_EQ(shown.texts.EventName, std::string(25, 'T'));
  EXPECT_EQ(shown.cells[0], "12.345");
  EXPECT_EQ(shown.keyValues, (std::array<int16_t, 6>{0, 12, 0, 0, 3, 1}));

  // The timer sends athlete numbers up to 255 and any test ID: those have no name.
  for (auto [athlete, test] : {std::pair{250, 12}, std::pair{-2, -1}, std::pair{200, 10}}) {
    shown = row(9, athlete, test);
    EXPECT_EQ(shown.texts.Seq, "9");
    EXPECT_EQ(shown.texts.AthleteNo, std::to_string(athlete));
    EXPECT_EQ(shown.texts.AthleteName, "") << athlete;
    EXPECT_EQ(shown.texts.TestId, std::to_string(test));
    EXPECT_EQ(shown.texts.EventName, "") << test;
  }

  // Outside the table nothing is read: an empty row.
  for (int outside : {0, 200}) {
    shown = FormatRow(keys, values, outside, athletes, testNames);
    EXPECT_EQ(shown.texts.AthleteNo, "") << outside;
    EXPECT_EQ(shown.cells[0], "") << outside;
  }
}

}  // namespace
}  // namespace rc::test
