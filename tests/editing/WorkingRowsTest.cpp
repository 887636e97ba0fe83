// The rows a ranking or a profile shows, chosen and ordered from the results
// table, and the table the screen gets from them.
#include <gtest/gtest.h>

#include "editing/ResultTableFixture.h"
#include "editing/WorkingRows.h"

namespace rc::test {
namespace {

using Athletes = std::vector<int>;

const AthleteTableType kNoAthletes{};
const std::array<std::string, kTestCount> kNoTestNames{};

std::vector<WorkingRow> Ranked(const ResultsTable& table, double testId) {
  return RankedRows(table.keys, table.values, table.count, testId, kNoAthletes, kNoTestNames);
}

Athletes AthletesOf(const std::vector<WorkingRow>& rows) {
  Athletes athletes;
  for (const WorkingRow& row : rows) athletes.push_back(row.keys[1]);
  return athletes;
}

TEST(Ranking, FastestFirstAndTiesKeepTheirOrder) {
  const ResultsTable table = TableOf({{1, 2, 1, 12345, {5000}},
                                      {2, 1, 1, 9000},
                                      {3, 2, 3, 11002},
                                      {4, 2, 1, 0},  // no result: never ranked
                                      {5, 2, 1, 12345, {4000, 8000}},
                                      {6, 2, 1, -7}});
  const auto rows = Ranked(table, 2);
  ASSERT_EQ(AthletesOf(rows), (Athletes{3, 1, 5}));
  EXPECT_EQ(rows[0].values[0], 11002);
  EXPECT_EQ(rows[1].values[0], 12345);
  EXPECT_EQ(rows[1].values[1], 5000);
  EXPECT_EQ(rows[2].values[2], 8000);
  // The keys travel with their row.
  EXPECT_EQ(rows[2].keys[0], 5);
  EXPECT_EQ(rows[2].keys[2], 15);
  EXPECT_EQ(rows[0].keys[5], 3);
}

TEST(Ranking, AmountsHighestFirst) {
  const ResultsTable table = TableOf({{1, 4, 8, 15}, {2, 4, 8, 30}, {3, 4, 2, 22}, {4, 4, 8, 30}});
  EXPECT_EQ(AthletesOf(Ranked(table, 4)), (Athletes{2, 4, 3, 1}));
}

// A score typed under a timed test's ID does not push the fastest down: the
// times come first, fastest first, then the amounts, highest first.
TEST(Ranking, ATestMixingTimesAndAmountsRanksTheTimesFirst) {
  const ResultsTable table =
      TableOf({{1, 5, 8, 5}, {2, 5, 1, 10000}, {3, 5, 1, 8000}, {4, 5, 8, 9}, {5, 6, 1, 1000}});
  EXPECT_EQ(AthletesOf(Ranked(table, 5)), (Athletes{3, 2, 4, 1}));
}

// The working copy holds what the screen shows, in the units of the table.
TEST(Ranking, ValuesAreReadBackFromTheShownCells) {
  const ResultsTable table = TableOf({{1, 0, 4, 12345, {35, -2, 0, 7}},
                                      {2, 1, 8, 17, {99, 5}},          // an amount shows no splits
                                      {3, 2, 1, 845, {0, 300, -5}}});  // times of zero or less show blank
  const int32_t expected[3][5] = {{12345, 35, 0, 0, 7}, {17, 0, 0, 0, 0}, {845, 0, 300, 0, 0}};
  for (int test = 0; test < 3; ++test) {
    const auto rows = Ranked(table, test);
    ASSERT_EQ(AthletesOf(rows), (Athletes{test + 1}));
    for (size_t j = 0; j < 5; ++j) EXPECT_EQ(rows[0].values[j], expected[test][j]) << "test " << test << " value " << j;
  }
}

TEST(Ranking, WhichTestIdsMatchAndWhichRowsAreLookedAt) {
  ResultsTable table = TableOf({{1, -1, 1, 5000}, {2, 3, 1, 6000}, {3, 3, 1, 4000}});
  table.count = 2;  // row 3 is a leftover of an earlier table
  struct Case {
    double testId;
    Athletes ranked;
  } cases[] = {{3, {2}}, {-1, {1}}, {2.5, {}}, {9, {}}};
  for (const Case& c : cases) EXPECT_EQ(AthletesOf(Ranked(table, c.testId)), c.ranked) << c.testId;
}

TEST(Profile, TheAthletesRowsWithAResultInTheOrderOfTheResults) {
  const ResultsTable table = TableOf({{7, 3, 1, 9000, {4000}},
                                      {8, 3, 1, 8000},
                                      {7, 1, 8, 25},
                                      {7, 2, 1, 0},  // no result: left out
                                      {-2, 4, 1, 3000},
                                      {7, 3, 4, 6500, {31, 0, -1}}});
  const auto rows = ProfileRows(table.keys, table.values, table.count, 7);
  ASSERT_EQ(rows.size(), 3u);
  const int tests[] = {3, 1, 3};
  const int seqs[] = {1, 3, 6};
  for (size_t r = 0; r < 3; ++r) {
    EXPECT_EQ(rows[r].keys[4], tests[r]);
    EXPECT_EQ(rows[r].keys[0], seqs[r]);
  }
  EXPECT_EQ(rows[0].values[1], 4000);
  EXPECT_EQ(rows[2].values[3], -1);  // copied as stored, not as shown

  struct Case {
    double athlete;
    size_t rows;
  } cases[] = {{7, 3}, {7.5, 0}, {-2, 1}, {12, 0}, {0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(ProfileRows(table.keys, table.values, table.count, c.athlete).size(), c.rows) << c.athlete;
  }
  EXPECT_EQ(ProfileRows(table.keys, table.values, 2, 7).size(), 1u) << "rows above the count are leftovers";
}

TEST(WorkingTable, TheRowsInTheirOrderAndAnEmptyChoiceShowsOneClearedRow) {
  const ResultsTable results = NumberedTable(12);
  const auto rows = ProfileRows(results.keys, results.values, results.count, 9);
  ResultsTable table = WorkingTableOf(rows);
  EXPECT_EQ(table.count, 1);
  EXPECT_EQ(table.keys(1, 1), 9);

  table = WorkingTableOf({rows[0], rows[0], rows[0]});
  EXPECT_EQ(table.count, 3);
  EXPECT_EQ(table.values(0, 3), 9000);
  EXPECT_TRUE(RowIsEmpty(table, 4));

  table = WorkingTableOf({});
  EXPECT_EQ(table.count, 1);
  EXPECT_TRUE(RowIsEmpty(table, 1));

  table = WorkingTableOf(std::vector<WorkingRow>(250, rows[0]));
  EXPECT_EQ(table.count, kMaxResultRows);
}

}  // namespace
}  // namespace rc::test
