#include <gtest/gtest.h>

#include <string>

#include "timerlink/devices/ReportDescriptor.h"

namespace rc::test {
namespace {

std::string Bytes(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}

TEST(ReportDescriptor, OutputReportLengthAndNumbering) {
  // Vendor page, 8-byte input and output reports without IDs.
  std::string plain = Bytes({0x06, 0xA0, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x15, 0x00, 0x26, 0xFF, 0x00, 0x75, 0x08,
                             0x95, 0x08, 0x09, 0x01, 0x81, 0x02, 0x95, 0x08, 0x09, 0x01, 0x91, 0x02, 0xC0});
  auto layout = ReadReportLayout(plain);
  ASSERT_TRUE(layout);
  EXPECT_EQ(layout->outputReportLength, 9u);
  EXPECT_FALSE(layout->numbered);

  // Two numbered output reports, 4 and 32 bytes, the second one in two items.
  std::string numbered = Bytes({0x85, 0x01, 0x75, 0x08, 0x95, 0x04, 0x91, 0x02, 0x85, 0x02, 0x95, 0x10,
                                0x91, 0x02, 0xA4, 0x75, 0x01, 0x95, 0x08, 0xB4, 0x95, 0x10, 0x91, 0x02});
  layout = ReadReportLayout(numbered);
  ASSERT_TRUE(layout);
  EXPECT_EQ(layout->outputReportLength, 33u);
  EXPECT_TRUE(layout->numbered);

  EXPECT_FALSE(ReadReportLayout(Bytes({0x75, 0x08, 0x95, 0x08, 0x81, 0x02})));  // input only
  EXPECT_FALSE(ReadReportLayout(Bytes({0x75, 0x08, 0x96, 0x08})));              // cut short
  EXPECT_FALSE(ReadReportLayout(""));
}

}  // namespace
}  // namespace rc::test
