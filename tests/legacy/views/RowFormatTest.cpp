#include <gtest/gtest.h>

#include "support/TestForm.h"

namespace rc::test {
namespace {

struct RowCase {
  int kind;
  std::array<int32_t, 9> values;
  std::array<const char*, 9> cells;
};

TEST(FormatResultRow, CellTextsByKind) {
  const RowCase cases[] = {
      {1, {845, 5, 0, -3, 0, 0, 0, 0, 12345}, {"0.845", "0.005", "", "", "", "", "", "", "12.345"}},
      {3, {1000, 0, 0, 0, 0, 0, 0, 0, 0}, {"1.000", "", "", "", "", "", "", "", ""}},
      {4, {0, 35, 0, -2, 0, 0, 0, 0, 1}, {"0.000", "3.5", "", "", "", "", "", "", "0.1"}},
      {4, {-5, 0, 0, 0, 0, 0, 0, 0, 0}, {"-0.005", "", "", "", "", "", "", "", ""}},
      {2, {0, 7, 0, 0, 0, 0, 0, 0, 0}, {"0", "", "", "", "", "", "", "", ""}},
      {8, {17, 0, 0, 0, 0, 0, 0, 0, 0}, {"17", "", "", "", "", "", "", "", ""}},
      {8, {-4, 0, 0, 0, 0, 0, 0, 0, 0}, {"-4", "", "", "", "", "", "", "", ""}},
      {9, {2500, 0, 0, 0, 0, 0, 0, 0, 0}, {"2.500", "", "", "", "", "", "", "", ""}},
  };
  for (const auto& c : cases) {
    TestForm t;
    Form1& form = t.form();
    form.ResultKeys(5, 3) = static_cast<int16_t>(c.kind);
    for (int k = 0; k < 9; ++k) form.ResultTimes(k, 3) = c.values[static_cast<size_t>(k)];
    form.FormatResultRow(3);
    for (int k = 0; k < 9; ++k) EXPECT_EQ(form.RowCells[static_cast<size_t>(k)], c.cells[static_cast<size_t>(k)]) << "kind " << c.kind << " cell " << k;
  }
}

TEST(FormatResultRow, TextsNamesAndTheTableViewModeSelects) {
  TestForm t;
  Form1& form = t.form();
  form.AthleteTable[12][1] = "Abcdefghijklmnopqrstuvwxyz0123";  // 30 characters
  form.TestNames[3] = std::string(40, 'T');
  form.ResultKeys(0, 5) = 0;
  form.ResultKeys(1, 5) = 12;
  form.ResultKeys(4, 5) = 3;
  form.ResultKeys(5, 5) = 1;
  form.FormatResultRow(5);
  EXPECT_EQ(form.RowTexts.Seq, "");
  EXPECT_EQ(form.RowTexts.AthleteNo, "12");
  EXPECT_EQ(form.RowTexts.AthleteName, "Abcdefghijklmnopqrst");
  EXPECT_EQ(form.RowTexts.TestId, "3");
  EXPECT_EQ(form.RowTexts.EventName, std::string(25, 'T'));

  // Numbers with no start-list row or test name show no name.
  form.ResultKeys(1, 5) = 250;
  form.ResultKeys(4, 5) = 12;
  form.FormatResultRow(5);
  EXPECT_EQ(form.RowTexts.AthleteName, "");
  EXPECT_EQ(form.RowTexts.EventName, "");

  form.RankKeys(0, 5) = 9;
  form.ViewMode = 1;
  form.FormatResultRow(5);
  EXPECT_EQ(form.RowTexts.Seq, "9");

  form.FormatResultRow(200);  // outside the table: nothing is read
  EXPECT_EQ(form.RowTexts.Seq, "");
}

}  // namespace
}  // namespace rc::test
