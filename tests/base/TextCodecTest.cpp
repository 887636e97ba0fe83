// Windows-1252 bytes to the window's UTF-8 and back.
#include <gtest/gtest.h>

#include <string>

#include "base/TextCodec.h"

namespace rc {
namespace {

TEST(TextCodec, Windows1252RoundTrip) {
  EXPECT_EQ(Utf8ToCp1252("Jos\xC3\xA9"), "Jos\xE9");
  EXPECT_EQ(Cp1252ToUtf8("Jos\xE9"), "Jos\xC3\xA9");
  EXPECT_EQ(Utf8ToCp1252("\xE2\x82\xAC"), "\x80");  // euro sign
  EXPECT_EQ(Cp1252ToUtf8("\x80"), "\xE2\x82\xAC");
  EXPECT_EQ(Utf8ToCp1252("\xE6\x97\xA5"), "?");     // outside the code page
  EXPECT_EQ(Utf8ToCp1252("a\xC3"), "a?");           // cut-off sequence
}

// A line in a message: its beginning, cut between characters.
TEST(TextCodec, QuotedBeginningCutsBetweenCharacters) {
  const struct {
    std::string text;
    size_t most;
    std::string quoted;
  } cases[] = {
      {"short", 60, "short"},
      {std::string(60, 'x'), 60, std::string(60, 'x')},
      {std::string(61, 'x'), 60, std::string(60, 'x') + "\x85"},
      {"Jos\xE9 Mar\xED" "a", 5, "Jos\xE9 \x85"},            // Windows-1252: byte by byte
      {"\xE9\xE9\xE9\xE9\xE9\xE9", 3, "\xE9\xE9\xE9\x85"},
      {"Jos\xC3\xA9 Mar\xC3\xAD" "a", 4, "Jos\x85"},        // UTF-8: not inside "é"
      {"Jos\xC3\xA9 Mar\xC3\xAD" "a", 5, "Jos\xC3\xA9\x85"},
      {"ab\xE2\x82\xAC\xE2\x82\xAC", 4, "ab\x85"},     // nor inside "€"
      {"ab\xE2\x82\xAC\xE2\x82\xAC", 5, "ab\xE2\x82\xAC\x85"},
  };
  for (const auto& c : cases) EXPECT_EQ(QuotedBeginning(c.text, c.most), c.quoted) << c.text;
}

// A stored name may hold any byte; shown and saved again it must not change.
TEST(TextCodec, EveryByteComesBackFromTheWindow) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

// The five bytes the code page leaves undefined travel as the control code of
// their own value; the other control codes of that range are no byte.
TEST(TextCodec, UndefinedBytesAsTheirOwnControlCodes) {
  struct Case {
    const char* utf8;
    const char* cp1252;
  } cases[] = {
      {"\xC2\x81", "\x81"}, {"\xC2\x8D", "\x8D"}, {"\xC2\x8F", "\x8F"}, {"\xC2\x90", "\x90"}, {"\xC2\x9D", "\x9D"},
      {"\xC2\x80", "?"},  // byte 0x80 is the euro sign
      {"\xC2\x9F", "?"},  // byte 0x9F is Y with diaeresis
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cp1252);
    EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252);
    if (std::string(c.cp1252) != "?") {
      EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8);
    }
  }
}

// Windows' file names: every byte comes back, and what the code page lacks
// becomes one "?" per character.
TEST(TextCodec, Utf16FileNames) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  EXPECT_EQ(Utf16ToCp1252(Cp1252ToUtf16(all)), all);

  struct Case {
    std::u16string utf16;
    std::string cp1252;
  } cases[] = {
      {u"Jos\u00E9.txt", "Jos\xE9.txt"},
      {u"\u20AC\u0178\u017E", "\x80\x9F\x9E"},    // the range Latin-1 lacks
      {u"\u0141ukasz", "?ukasz"},                     // not in the code page
      {u"a\U0001F600b", "a?b"},                       // a surrogate pair is one character
      {std::u16string(u"a") + char16_t(0xD800) + u"b", "a?b"},  // a lone high surrogate
      {std::u16string(u"a") + char16_t(0xDC00), "a?"},          // a lone low surrogate
      {std::u16string(1, char16_t(0x0080)), "?"},       // U+0080 is no byte: 0x80 is the euro sign
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cp1252);
    EXPECT_EQ(Utf16ToCp1252(c.utf16), c.cp1252);
  }
  EXPECT_EQ(Cp1252ToUtf16("Jos\xE9"), u"Jos\u00E9");
  EXPECT_EQ(Cp1252ToUtf16("\x80"), u"\u20AC");
}

}  // namespace
}  // namespace rc
