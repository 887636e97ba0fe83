#include <gtest/gtest.h>

#include "editing/ResultFixture.h"
#include "support/ResultRows.h"
#include "support/TestForm.h"

namespace rc::test {
namespace {

void FillSevensResults(Form1& form) {
  FillResults(form, {{7, 3, 1, 9000, {4000}},
                     {8, 3, 1, 8000},
                     {7, 1, 8, 25},
                     {7, 2, 1, 0},  // no result: left out
                     {-2, 4, 1, 3000},
                     {7, 3, 4, 6500, {31, 0, -1}}});
}

TEST(Profile, AthleteRowsInResultsOrderUnchanged) {
  TestForm t;
  Form1& form = t.form();
  FillSevensResults(form);
  form.ResultTimes(9, 6) = 55;  // value column 9 is not copied
  form.BuildProfileTable(7);
  ASSERT_EQ(form.RankCount, 3);
  const int tests[] = {3, 1, 3};
  const int seqs[] = {1, 3, 6};
  for (int r = 1; r <= 3; ++r) {
    EXPECT_EQ(form.RankKeys(4, r), tests[r - 1]);
    EXPECT_EQ(form.RankKeys(0, r), seqs[r - 1]);
  }
  EXPECT_EQ(form.RankTimes(1, 1), 4000);
  EXPECT_EQ(form.RankTimes(3, 3), -1);  // copied as stored, not as shown
  EXPECT_EQ(form.RankTimes(9, 3), 0);
  for (int r = 4; r <= kMaxResultRows; ++r) EXPECT_TRUE(RankRowIsZero(form, r)) << r;
}

std::string NumberText(const char* typed) { return std::to_string(static_cast<int>(NumericValue(typed))); }

TEST(Profile, TypedNumbers) {
  struct Case {
    const char* typed;
    int rows;  // 0: the single all-zero line
  } cases[] = {{"7", 3}, {"7.0", 3}, {"7.5", 0}, {"-2", 1}, {"12", 0}, {"x", 0}};
  for (const auto& c : cases) {
    TestForm t;
    Form1& form = t.form();
    FillSevensResults(form);
    form.RankKeys(1, 1) = 99;  // a stale working copy
    form.StartListShown = 0;
    form.Text_Athlete.SetText(c.typed);
    form.ShowProfile();
    EXPECT_EQ(form.ViewMode, 1) << c.typed;
    // one drawn line per row; the all-zero line shows athlete 0 and no SEQ
    EXPECT_EQ(TextAt(form.Picture1, t.metrics, 4, 7), c.rows == 0 ? "0" : NumberText(c.typed)) << c.typed;
    EXPECT_FALSE(TextAt(form.Picture1, t.metrics, 4 + std::max(c.rows, 1), 7)) << c.typed;
    EXPECT_EQ(form.RankCount, c.rows == 0 ? 1 : c.rows) << c.typed;
    if (c.rows == 0) {
      EXPECT_TRUE(RankRowIsZero(form, 1)) << c.typed;
    } else {
      EXPECT_EQ(form.RankKeys(1, 1), NumericValue(c.typed)) << c.typed;
    }
  }
}

}  // namespace
}  // namespace rc::test
