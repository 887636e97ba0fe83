// The two edits of a results table: a score appended by hand, a row deleted.
#include <gtest/gtest.h>

#include "editing/ResultTableFixture.h"
#include "editing/ResultRows.h"

namespace rc::test {
namespace {

// Every key and value of the new row is set, so nothing of the row's earlier
// use shows: a typed score has no sequence number (SEQ 0 shows blank).
TEST(ResultRows, AScoreIsAnAmountRowAfterTheLastWithTheCarriedByteOfTheRowBefore) {
  ResultsTable table = NumberedTable(2);
  table.keys(0, 3) = 13;     // leftovers of an earlier, longer table go
  table.values(4, 3) = 999;
  table.values(9, 3) = 5;
  ASSERT_TRUE(AppendScoreRow(table, 12, 35, 3));
  EXPECT_EQ(table.count, 3);
  const int16_t carried = table.keys(2, 2);
  const int16_t keys[] = {0, 12, carried, 1, 3, kKindWordAmount};
  for (int c = 0; c <= 5; ++c) EXPECT_EQ(table.keys(c, 3), keys[c]) << "key " << c;
  EXPECT_EQ(table.values(0, 3), 35);
  for (int j = 1; j <= 9; ++j) EXPECT_EQ(table.values(j, 3), 0) << "value " << j;
  // The rows before are untouched.
  EXPECT_EQ(table.keys(1, 2), 2);
  EXPECT_EQ(table.values(0, 2), 2000);

  // The first row of an empty table carries 0, whatever the row held before.
  ResultsTable empty;
  empty.keys(2, 1) = 77;
  ASSERT_TRUE(AppendScoreRow(empty, 4, -32768, -1));
  EXPECT_EQ(empty.count, 1);
  EXPECT_EQ(empty.keys(2, 1), 0);
  EXPECT_EQ(empty.values(0, 1), -32768);
  EXPECT_EQ(empty.keys(4, 1), -1);
}

TEST(ResultRows, AFullTableTakesNoScore) {
  ResultsTable table = NumberedTable(kMaxResultRows);
  const ResultsTable before = table;
  EXPECT_FALSE(AppendScoreRow(table, 1, 2, 3));
  EXPECT_EQ(table.count, kMaxResultRows);
  EXPECT_EQ(table.keys(1, kMaxResultRows), before.keys(1, kMaxResultRows));
  EXPECT_EQ(table.values(0, kMaxResultRows), before.values(0, kMaxResultRows));
}

TEST(ResultRows, DeletingARowMovesTheRowsBelowUpAndClearsTheLast) {
  ResultsTable table = NumberedTable(40);
  table.keys(1, kMaxResultRows) = 5;  // a leftover at the table's end
  table.values(3, kMaxResultRows) = 5;
  ASSERT_TRUE(DeleteResultRow(table, 5));
  EXPECT_EQ(table.count, 39);
  for (int r = 1; r <= 39; ++r) {
    const int was = r < 5 ? r : r + 1;
    EXPECT_EQ(table.keys(0, r), was) << r;
    EXPECT_EQ(table.keys(1, r), was) << r;
    EXPECT_EQ(table.values(0, r), was * 1000) << r;
  }
  EXPECT_TRUE(RowIsEmpty(table, 40));
  EXPECT_TRUE(RowIsEmpty(table, kMaxResultRows));

  // The last row of a full table.
  ResultsTable full = NumberedTable(kMaxResultRows);
  ASSERT_TRUE(DeleteResultRow(full, kMaxResultRows));
  EXPECT_EQ(full.count, kMaxResultRows - 1);
  EXPECT_TRUE(RowIsEmpty(full, kMaxResultRows));
  EXPECT_EQ(full.keys(1, kMaxResultRows - 1), kMaxResultRows - 1);
}

TEST(ResultRows, ARowThatHoldsNoResultIsNeitherDeletedNorRead) {
  for (int row : {0, -1, 41, 199, 200}) {
    ResultsTable table = NumberedTable(40);
    EXPECT_FALSE(DeleteResultRow(table, row)) << row;
    EXPECT_EQ(table.count, 40) << row;
    EXPECT_EQ(table.keys(1, 40), 40) << row;
    EXPECT_EQ(ResultRowAt(table, row), std::nullopt) << row;
  }
  const ResultsTable table = TableOf({{7, 3, 4, 6500, {31, 0, -1}}});
  const auto row = ResultRowAt(table, 1);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->keys, (std::array<int16_t, 6>{1, 7, 11, 3, 3, 4}));
  EXPECT_EQ(row->values, (std::array<int32_t, 9>{6500, 31, 0, -1, 0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace rc::test
