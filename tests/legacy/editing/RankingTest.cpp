#include <gtest/gtest.h>

#include "editing/ResultFixture.h"
#include "support/ResultRows.h"
#include "support/TestForm.h"

namespace rc::test {
namespace {

using Athletes = std::vector<int>;

TEST(Ranking, FastestFirstAndTiesKeepTheirOrder) {
  TestForm t;
  Form1& form = t.form();
  FillResults(form, {{1, 2, 1, 12345, {5000}},
                     {2, 1, 1, 9000},
                     {3, 2, 3, 11002},
                     {4, 2, 1, 0},  // no result: never ranked
                     {5, 2, 1, 12345, {4000, 8000}},
                     {6, 2, 1, -7}});
  form.BuildRankTable(2);
  EXPECT_EQ(RankedAthletes(form), (Athletes{3, 1, 5}));
  EXPECT_EQ(form.RankTimes(0, 1), 11002);
  EXPECT_EQ(form.RankTimes(0, 2), 12345);
  EXPECT_EQ(form.RankTimes(1, 2), 5000);
  EXPECT_EQ(form.RankTimes(2, 3), 8000);
  EXPECT_EQ(form.RankKeys(0, 3), 5);  // keys travel with their row
  EXPECT_EQ(form.RankKeys(2, 3), 15);
  EXPECT_EQ(form.RankKeys(5, 1), 3);
  for (int r = 4; r <= kMaxResultRows; ++r) EXPECT_TRUE(RankRowIsZero(form, r)) << r;
}

TEST(Ranking, AmountsHighestFirst) {
  TestForm t;
  Form1& form = t.form();
  FillResults(form, {{1, 4, 8, 15}, {2, 4, 8, 30}, {3, 4, 2, 22}, {4, 4, 8, 30}});
  form.BuildRankTable(4);
  EXPECT_EQ(RankedAthletes(form), (Athletes{2, 4, 3, 1}));
}

// The working copy holds what the screen shows, in the units of the table.
TEST(Ranking, ValuesAreReadBackFromTheShownCells) {
  TestForm t;
  Form1& form = t.form();
  FillResults(form, {{1, 0, 4, 12345, {35, -2, 0, 7}},
                     {2, 1, 8, 17, {99, 5}},          // an amount shows no splits
                     {3, 2, 1, 845, {0, 300, -5}}});  // times of zero or less show blank
  const int32_t expected[3][5] = {{12345, 35, 0, 0, 7}, {17, 0, 0, 0, 0}, {845, 0, 300, 0, 0}};
  for (int test = 0; test < 3; ++test) {
    form.BuildRankTable(test);
    ASSERT_EQ(RankedAthletes(form), (Athletes{test + 1}));
    for (int j = 0; j < 5; ++j) EXPECT_EQ(form.RankTimes(j, 1), expected[test][j]) << "test " << test << " value " << j;
  }
}

TEST(Ranking, WhichTestIdsMatch) {
  struct Case {
    double testId;
    Athletes ranked;
  } cases[] = {
      {3, {2}},
      {-1, {1}},
      {2.5, {0}},  // no match: one all-zero row
      {9, {0}},
  };
  for (const auto& c : cases) {
    TestForm t;
    Form1& form = t.form();
    FillResults(form, {{1, -1, 1, 5000}, {2, 3, 1, 6000}});
    form.RankKeys(1, 2) = 77;  // leftovers of an earlier ranking are cleared
    form.BuildRankTable(c.testId);
    EXPECT_EQ(RankedAthletes(form), c.ranked) << c.testId;
    if (c.ranked == Athletes{0}) {
      EXPECT_TRUE(RankRowIsZero(form, 1));
    }
    EXPECT_TRUE(RankRowIsZero(form, 2));
  }
}

// Amounts and times of one test order in opposite directions; the ranking
// still ends and keeps every row.
TEST(Ranking, MixedAmountsAndTimesEnd) {
  TestForm t;
  Form1& form = t.form();
  FillResults(form, {{1, 5, 8, 5}, {2, 5, 1, 10000}, {3, 6, 1, 1000}});
  form.BuildRankTable(5);
  Athletes ranked = RankedAthletes(form);
  std::sort(ranked.begin(), ranked.end());
  EXPECT_EQ(ranked, (Athletes{1, 2}));
}

TEST(Ranking, RankTestShowsTheWorkingCopy) {
  TestForm t;
  Form1& form = t.form();
  FillResults(form, {{1, 2, 1, 9000}, {2, 2, 1, 8000}, {3, 1, 1, 7000}});
  form.ViewMode = 1;
  form.RankKeys(4, 1) = 2;  // a stale working copy must not be the source
  form.StartListShown = 0;
  form.Text_Athlete.SetText("2");
  form.RankTest();
  EXPECT_EQ(form.ViewMode, 1);
  EXPECT_EQ(RankedAthletes(form), (Athletes{2, 1}));
  EXPECT_EQ(form.ResultCount, 3);  // the results table is untouched
  EXPECT_EQ(form.ResultKeys(1, 1), 1);
  EXPECT_EQ(SeqColumn(form.Picture1, t.metrics), (std::vector<std::string>{"2", "1"}));
}

}  // namespace
}  // namespace rc::test
