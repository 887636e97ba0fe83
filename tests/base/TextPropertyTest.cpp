// Random Unicode text from every plane, with combining marks, joiners and
// wide characters, through UTF-8, the code pages and the column cuts. Seeded:
// a failure repeats.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "base/CodePages.h"
#include "base/TextWidth.h"
#include "base/Utf8.h"

namespace rc {
namespace {

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

// Each character from one of a few pools, so that marks, joiners and wide
// characters are common rather than one in thousands.
char32_t RandomCharacter(std::mt19937& random) {
  struct Pool {
    char32_t first, last;
  };
  static const Pool pools[] = {
      {0x20, 0x7E},       {0xA0, 0x24F},      {0x300, 0x36F},   {0x370, 0x4FF},     {0x1E00, 0x1EFF},
      {0x200D, 0x200D},   {0xFE0F, 0xFE0F},   {0x3040, 0x30FF}, {0x4E00, 0x9FFF},   {0xAC00, 0xD7A3},
      {0xFF01, 0xFFEF},   {0x1F300, 0x1F64F}, {0x20000, 0x2A6DF}, {0x0, 0x10FFFF},
  };
  const Pool& pool = pools[std::uniform_int_distribution<std::size_t>(0, std::size(pools) - 1)(random)];
  for (;;) {
    const auto c = static_cast<char32_t>(std::uniform_int_distribution<std::uint32_t>(pool.first, pool.last)(random));
    if (c < 0xD800 || c > 0xDFFF) return c;
  }
}

TEST(TextProperties, RandomTextKeepsEveryInvariant) {
  std::mt19937 random(20261213);
  for (int round = 0; round < 3000; ++round) {
    std::vector<char32_t> characters(std::uniform_int_distribution<std::size_t>(0, 12)(random));
    std::string text;
    std::size_t width = 0;
    for (char32_t& c : characters) {
      c = RandomCharacter(random);
      AppendUtf8(text, c);
      width += static_cast<std::size_t>(CharacterWidth(c));
    }
    SCOPED_TRACE(text);
    ASSERT_TRUE(IsValidUtf8(text));
    EXPECT_EQ(RepairUtf8(text), text);
    std::vector<char32_t> read;
    for (std::size_t at = 0; at < text.size();) {
      const Utf8Step step = NextUtf8(text, at);
      read.push_back(step.character);
      at += step.length;
    }
    EXPECT_EQ(read, characters);
    EXPECT_EQ(DisplayWidth(text), width);

    for (std::size_t columns = 0; columns <= width + 1; ++columns) {
      const std::string cut = CutToWidth(text, columns);
      EXPECT_LE(DisplayWidth(cut), columns);
      EXPECT_TRUE(IsValidUtf8(cut));
      if (width <= columns) {
        EXPECT_EQ(cut, text);
        continue;
      }
      if (columns == 0) {
        EXPECT_EQ(cut, "");
        continue;
      }
      ASSERT_TRUE(std::string_view(cut).ends_with(kEllipsis)) << columns;
      const std::string_view kept = std::string_view(cut).substr(0, cut.size() - kEllipsis.size());
      ASSERT_TRUE(text.starts_with(kept));
      // The cut falls before a character that takes room (marks at the very start
      // have nothing to stay with), never after a joiner.
      if (!kept.empty()) {
        EXPECT_NE(CharacterWidth(NextUtf8(text, kept.size()).character), 0) << columns;
        EXPECT_FALSE(kept.ends_with("\xE2\x80\x8D"));
      }
    }

    for (int page : {1250, 1251, 1252, 1253, 1254, 932}) {
      const auto bytes = EncodeCodePage(text, page);
      EXPECT_EQ(bytes.has_value(), !FirstUnencodable(text, page).has_value());
      if (bytes) {
        EXPECT_EQ(DecodeCodePage(*bytes, page), text);
      }
    }
  }
}

// Any bytes at all read in every code page, and as UTF-8, give valid UTF-8;
// bytes that all stand for characters come back as they were.
TEST(TextProperties, RandomBytesDecodeToValidText) {
  std::mt19937 random(1213);
  for (int round = 0; round < 3000; ++round) {
    std::string bytes(std::uniform_int_distribution<std::size_t>(0, 16)(random), '\0');
    for (char& b : bytes) b = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
    EXPECT_TRUE(IsValidUtf8(RepairUtf8(bytes)));
    for (int page : {1250, 1251, 1252, 1253, 1254, 932}) {
      bool unmapped = false;
      const std::string text = DecodeCodePage(bytes, page, &unmapped);
      ASSERT_TRUE(IsValidUtf8(text));
      if (unmapped) continue;
      // In 932 a duplicate pair goes out as the other copy, which reads the same.
      const auto again = EncodeCodePage(text, page);
      ASSERT_TRUE(again);
      if (page == 932) {
        EXPECT_EQ(DecodeCodePage(*again, page), text);
      } else {
        EXPECT_EQ(*again, bytes);
      }
    }
  }
}

}  // namespace
}  // namespace rc
