// Strict UTF-8: what is invalid, and how it is repaired.
#include <gtest/gtest.h>

#include <string>

#include "base/Utf8.h"

namespace rc {
namespace {

TEST(Utf8, FindsTheFirstInvalidSequence) {
  struct Case {
    std::string bytes;
    std::size_t invalidAt;
  } cases[] = {
      {"", std::string::npos},
      {"Zo\xC3\xAB \xE4\xBD\x90 \xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF", std::string::npos},
      {std::string("a\0b", 3), std::string::npos},
      {"\xC0\xAF", 0},               // an overlong slash
      {"ab\xE0\x80\xAF", 2},         // overlong in three bytes
      {"a\xED\xA0\x80", 1},          // a surrogate
      {"\xF4\x90\x80\x80", 0},       // past U+10FFFF
      {"abc\xE2\x82", 3},            // cut off at the end
      {"\xE2\x82z", 0},              // cut off before a letter
      {"x\x80", 1},                  // a lone continuation byte
      {"\xFE\xFF", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(FirstInvalidUtf8(c.bytes), c.invalidAt);
    EXPECT_EQ(IsValidUtf8(c.bytes), c.invalidAt == std::string::npos);
  }
}

// One U+FFFD for each longest start of a sequence that could have become valid.
TEST(Utf8, RepairReplacesEachBrokenSequence) {
  struct Case {
    const char* bytes;
    const char* repaired;
  } cases[] = {
      {"a\xF0\x9F\x98z", "a\xEF\xBF\xBDz"},
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"\xE2\x82", "\xEF\xBF\xBD"},
  };
  for (const auto& c : cases) {
    bool replaced = false;
    EXPECT_EQ(RepairUtf8(c.bytes, &replaced), c.repaired) << c.bytes;
    EXPECT_TRUE(replaced);
  }
  const std::string valid = "\xEF\xBB\xBFZo\xC3\xAB \xF0\x9F\x98\x80";
  bool replaced = true;
  EXPECT_EQ(RepairUtf8(valid, &replaced), valid);
  EXPECT_FALSE(replaced);
}

TEST(Utf8, ByteOrderMark) {
  EXPECT_TRUE(HasUtf8Mark("\xEF\xBB\xBFSTART"));
  EXPECT_TRUE(HasUtf8Mark("\xEF\xBB\xBF"));
  EXPECT_FALSE(HasUtf8Mark("START\xEF\xBB\xBF"));
  EXPECT_FALSE(HasUtf8Mark("\xEF\xBB"));
  EXPECT_FALSE(HasUtf8Mark(""));
}

}  // namespace
}  // namespace rc
