// The Windows ANSI code pages to and from UTF-8, and splitting their bytes
// without cutting a double-byte character.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "base/CodePages.h"
#include "base/Utf8.h"

namespace rc {
namespace {

constexpr int kSingleBytePages[] = {1250, 1251, 1252, 1253, 1254};

// Worked out from the code pages' charts.
TEST(CodePages, NamesInTheirOwnCodePage) {
  struct Case {
    int codePage;
    const char* utf8;
    const char* bytes;
  } cases[] = {
      {1250, "\xC5\x81ukasz W\xC3\xB3jcik", "\xA3ukasz W\xF3jcik"},
      {1250, "\xC5\x81\xC3\xB3""d\xC5\xBA U14", "\xA3\xF3""d\x9F U14"},
      {1251, "\xD0\x94\xD0\xBC\xD0\xB8\xD1\x82\xD1\x80\xD0\xB8\xD0\xB9", "\xC4\xEC\xE8\xF2\xF0\xE8\xE9"},
      {1252, "Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m \xE2\x82\xAC", "Zo\xEB \xC5ngstr\xF6m \x80"},
      {1253, "\xCE\x95\xCE\xBB\xCE\xAD\xCE\xBD\xCE\xB7", "\xC5\xEB\xDD\xED\xE7"},
      {1254, "\xC5\x9E\xC3\xBCkr\xC3\xBC Y\xC4\xB1lmaz", "\xDE\xFCkr\xFC Y\xFDlmaz"},
      {932, "\xE4\xBD\x90\xE8\x97\xA4 \xE5\x81\xA5", "\x8D\xB2\x93\xA1 \x8C\x92"},  // 佐藤 健
      {932, "\xE3\x82\xBD\xE8\xA1\xA8\\", "\x83\x5C\x95\x5C\x5C"},                // ソ表\ : trail bytes 0x5C
      {932, "\xEF\xBD\xB1", "\xB1"},                                              // half-width katakana A
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.codePage) + " " + c.utf8);
    EXPECT_EQ(EncodeCodePage(c.utf8, c.codePage), std::string(c.bytes));
    bool unmapped = true;
    EXPECT_EQ(DecodeCodePage(c.bytes, c.codePage, &unmapped), c.utf8);
    EXPECT_FALSE(unmapped);
    EXPECT_FALSE(FirstUnencodable(c.utf8, c.codePage));
  }
}

// A character the code page cannot hold fails the whole text, never turns into
// "?", and is named for the message.
TEST(CodePages, TheFirstCharacterACodePageCannotHoldIsNamed) {
  struct Case {
    int codePage;
    const char* utf8;
    std::size_t offset;
    const char* character;
  } cases[] = {
      {1252, "Nguy\xE1\xBB\x85n Th\xE1\xBB\x8B", 4, "\xE1\xBB\x85"},  // ễ
      {1252, "\xC5\x81ukasz", 0, "\xC5\x81"},
      {1250, "Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m", 5, "\xC3\x85"},  // Å is not Central European
      {1251, "\xCE\x95\xCE\xBB", 0, "\xCE\x95"},
      {1253, "A\xD0\x94", 1, "\xD0\x94"},
      {1254, "\xC5\x81", 0, "\xC5\x81"},
      {932, "Zo\xC3\xAB", 2, "\xC3\xAB"},
      {932, "\xC2\xA5", 0, "\xC2\xA5"},                   // the yen sign has no byte of its own: 0x5C is the backslash
      {932, "ab\xF0\x9F\x98\x80", 2, "\xF0\x9F\x98\x80"},  // beyond the Basic Multilingual Plane
      {1252, "a\xC3", 1, "\xEF\xBF\xBD"},                 // not UTF-8 at all
      {1252, "\xC2\x80", 0, "\xC2\x80"},                  // byte 0x80 is the euro sign, not this control code
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.codePage) + " " + c.utf8);
    EXPECT_EQ(EncodeCodePage(c.utf8, c.codePage), std::nullopt);
    const auto unencodable = FirstUnencodable(c.utf8, c.codePage);
    ASSERT_TRUE(unencodable);
    EXPECT_EQ(unencodable->offset, c.offset);
    EXPECT_EQ(unencodable->character, c.character);
  }
}

TEST(CodePages, EveryByteOfASingleBytePageComesBack) {
  for (int page : kSingleBytePages) {
    for (int b = 0; b < 256; ++b) {
      const std::string byte(1, static_cast<char>(b));
      bool unmapped = false;
      const std::string text = DecodeCodePage(byte, page, &unmapped);
      SCOPED_TRACE(std::to_string(page) + " byte " + std::to_string(b));
      EXPECT_TRUE(IsValidUtf8(text));
      // Greek leaves three bytes without any character.
      const bool hole = page == 1253 && (b == 0xAA || b == 0xD2 || b == 0xFF);
      EXPECT_EQ(unmapped, hole);
      if (hole) {
        EXPECT_EQ(text, "\xEF\xBF\xBD");
      } else {
        EXPECT_EQ(EncodeCodePage(text, page), byte);
      }
    }
  }
}

// Windows reads the undefined bytes of 0x80..0x9F as the control code of
// their own value, and so did this program: a name holding one stays whole.
TEST(CodePages, UndefinedHighBytesAreTheirOwnControlCodes) {
  struct Case {
    int codePage;
    const char* bytes;
    const char* utf8;
  } cases[] = {
      {1252, "\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
      {1250, "\x83\x98", "\xC2\x83\xC2\x98"},
      {1251, "\x98", "\xC2\x98"},
      {1253, "\x9F", "\xC2\x9F"},
      {1254, "\x9E", "\xC2\x9E"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.codePage);
    EXPECT_EQ(DecodeCodePage(c.bytes, c.codePage), c.utf8);
    EXPECT_EQ(EncodeCodePage(c.utf8, c.codePage), std::string(c.bytes));
  }
}

// Every byte pair of 932 that is a character reads as one character, which
// goes out again as a pair reading the same (NEC and IBM duplicates go out as
// the pair Windows writes).
TEST(CodePages, EveryDoubleByteCharacterOf932ComesBack) {
  int characters = 0;
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    for (int trail = 0; trail < 256; ++trail) {
      const std::string pair{static_cast<char>(lead), static_cast<char>(trail)};
      bool unmapped = false;
      const std::string text = DecodeCodePage(pair, 932, &unmapped);
      if (unmapped || CharacterLength(pair, 932, 0) != 2) continue;
      ++characters;
      SCOPED_TRACE(std::to_string(lead) + "," + std::to_string(trail));
      const auto bytes = EncodeCodePage(text, 932);
      ASSERT_TRUE(bytes);
      EXPECT_EQ(DecodeCodePage(*bytes, 932), text);
    }
  }
  EXPECT_GT(characters, 7000);  // the whole table was generated and is read
  EXPECT_EQ(DecodeCodePage("\xFA\x54", 932), "\xEF\xBF\xA2");  // IBM's copy of the fullwidth not sign
  EXPECT_EQ(EncodeCodePage("\xEF\xBF\xA2", 932), std::string("\x81\xCA"));
}

TEST(CodePages, BrokenShiftJisReadsAsReplacementsWithoutSwallowingText) {
  struct Case {
    const char* bytes;
    std::size_t size;
    const char* utf8;
  } cases[] = {
      {"a\x82", 2, "a\xEF\xBF\xBD"},                  // a lead byte at the very end
      {"\x81,b", 3, "\xEF\xBF\xBD,b"},                // 0x2C is no trail byte: the comma stays a comma
      {"\x81\x7F", 2, "\xEF\xBF\xBD\x7F"},            // nor is 0x7F
      {"\x85\x40z", 3, "\xEF\xBF\xBDz"},              // a well-formed pair without a character is one
      {"\x80\xA0\xFD", 3, "\xC2\x80\xEF\xA3\xB0\xEF\xA3\xB1"},  // the single bytes Windows maps as it does
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    bool unmapped = false;
    EXPECT_EQ(DecodeCodePage(std::string_view(c.bytes, c.size), 932, &unmapped), c.utf8);
    EXPECT_EQ(unmapped, std::string_view(c.utf8).find("\xEF\xBF\xBD") != std::string_view::npos);
  }
}

TEST(CodePages, SplittingNeverCutsADoubleByteCharacter) {
  struct Case {
    int codePage;
    const char* bytes;
    char separator;
    std::vector<std::string_view> pieces;
  } cases[] = {
      {932, "\x83\x5C,\x8D\xB2\x93\xA1,", ',', {"\x83\x5C", "\x8D\xB2\x93\xA1", ""}},
      {932, "C:\\\x83\x5C\\a.txt", '\\', {"C:", "\x83\x5C", "a.txt"}},
      {1252, "C:\\\x83\x5C\\a.txt", '\\', {"C:", "\x83", "", "a.txt"}},  // in 1252 every 0x5C is a backslash
      {932, "\x81\x81\x81\x5C", '\\', {"\x81\x81\x81\x5C"}},            // ＝―: a trail byte may look like a lead
      {932, "\x81,\x81", ',', {"\x81", "\x81"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(SplitAtByte(c.bytes, c.codePage, c.separator), c.pieces);
  }
  const std::string_view path = "\x81\x81\x81\x5C\\x";
  EXPECT_EQ(FindByte(path, 932, '\\'), 4u);
  EXPECT_EQ(FindByte(path, 932, '\\', 3), 4u);
  EXPECT_EQ(FindByte(path, 932, '\\', 5), std::string_view::npos);
  const bool starts[] = {true, false, true, false, true, true, true};
  for (std::size_t i = 0; i <= path.size(); ++i) EXPECT_EQ(IsCharacterStart(path, 932, i), starts[i]) << i;
}

TEST(CodePages, OnlyTheSixCodePagesAreKnown) {
  for (int page : {1250, 1251, 1252, 1253, 1254, 932}) EXPECT_TRUE(IsSupportedCodePage(page));
  for (int page : {936, 949, 65001, 0}) {
    EXPECT_FALSE(IsSupportedCodePage(page));
    EXPECT_THROW(DecodeCodePage("a", page), std::invalid_argument);
    EXPECT_THROW(EncodeCodePage("a", page), std::invalid_argument);
  }
}

}  // namespace
}  // namespace rc
