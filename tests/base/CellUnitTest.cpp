#include <gtest/gtest.h>

#include "base/Tables.h"

namespace rc::test {
namespace {

// One unit for the screen, the ranking and the stored histories alike.
TEST(CellUnit, AmountsCountedTimesInThousandthsSplitsOfKind4InTenths) {
  const struct {
    double kind;
    int column;
    double unit;
  } cases[] = {
      {kKindByteAmount, 0, 1.0}, {kKindWordAmount, 0, 1.0}, {kKindWordAmount, 5, 1.0},
      {kKindDirectValues, 0, 1000.0}, {kKindDirectValues, 1, 10.0}, {kKindDirectValues, 8, 10.0},
      {1, 0, 1000.0}, {3, 4, 1000.0}, {0, 8, 1000.0}, {2.5, 0, 1000.0}, {4.5, 3, 1000.0},
  };
  for (const auto& c : cases) EXPECT_EQ(CellUnit(c.kind, c.column), c.unit) << c.kind << " column " << c.column;
}

}  // namespace
}  // namespace rc::test
