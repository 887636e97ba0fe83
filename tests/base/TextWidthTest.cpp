// Display columns of UTF-8 text, and cutting it to a column count.
#include <gtest/gtest.h>

#include <string>

#include "base/TextWidth.h"

namespace rc {
namespace {

TEST(TextWidth, ColumnsOfNames) {
  struct Case {
    const char* utf8;
    std::size_t columns;
  } cases[] = {
      {"", 0},
      {"Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m", 12},
      {"\xE4\xBD\x90\xE8\x97\xA4 \xE5\x81\xA5", 7},                 // 佐藤 健: wide
      {"\xEF\xBD\xBF\xEF\xBE\x9D", 2},                             // ｿﾝ: half-width katakana
      {"\xEF\xBC\xA1\xEF\xBC\xA2", 4},                             // ＡＢ: fullwidth
      {"Nguye\xCC\x82\xCC\x83n Thi\xCC\xA3", 10},                  // decomposed: the marks take nothing
      {"Nguy\xE1\xBB\x85n Th\xE1\xBB\x8B", 10},                    // composed
      {"a\xE2\x80\x8D" "b\xEF\xB8\x8F", 2},                        // joiner and variation selector
      {"\xF0\xA0\x80\x8B", 2},                                     // a wide ideograph beyond the first plane
      {"\xEA\xB9\x80", 2},                                         // Hangul
      {"\xD0\x94\xD0\xBC\xD0\xB8", 3},
      {"a\xFF" "b", 3},                                            // an invalid byte shows as one replacement
  };
  for (const auto& c : cases) EXPECT_EQ(DisplayWidth(c.utf8), c.columns) << c.utf8;
}

TEST(TextWidth, CutsBetweenCharactersAndEndsWithEllipsis) {
  struct Case {
    const char* utf8;
    std::size_t columns;
    const char* cut;
  } cases[] = {
      {"\xC5\x81ukasz W\xC3\xB3jcik", 6, "\xC5\x81ukas\xE2\x80\xA6"},
      {"\xC5\x81ukasz W\xC3\xB3jcik", 13, "\xC5\x81ukasz W\xC3\xB3jcik"},
      {"\xE4\xBD\x90\xE8\x97\xA4\xE5\x81\xA5", 6, "\xE4\xBD\x90\xE8\x97\xA4\xE5\x81\xA5"},
      {"\xE4\xBD\x90\xE8\x97\xA4\xE5\x81\xA5", 5, "\xE4\xBD\x90\xE8\x97\xA4\xE2\x80\xA6"},
      {"\xE4\xBD\x90\xE8\x97\xA4\xE5\x81\xA5", 4, "\xE4\xBD\x90\xE2\x80\xA6"},  // a wide one does not fit the last column
      {"Nguye\xCC\x82\xCC\x83n Thi\xCC\xA3", 6, "Nguye\xCC\x82\xCC\x83\xE2\x80\xA6"},  // marks stay on their letter
      {"Nguye\xCC\x82\xCC\x83n Thi\xCC\xA3", 5, "Nguy\xE2\x80\xA6"},
      {"x\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9", 4, "x\xE2\x80\xA6"},  // a joined pair is not parted
      {"abc", 1, "\xE2\x80\xA6"},
      {"abc", 0, ""},
      {"", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.utf8) + " in " + std::to_string(c.columns));
    EXPECT_EQ(CutToWidth(c.utf8, c.columns), c.cut);
  }
}

}  // namespace
}  // namespace rc
