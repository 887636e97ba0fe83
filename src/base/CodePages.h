// The Windows ANSI code pages a coach's PC may write its files in, to and
// from UTF-8: 1250 Central European, 1251 Cyrillic, 1252 Western, 1253 Greek,
// 1254 Turkish and 932 Japanese (Shift-JIS as Windows has it: a lead byte
// 0x81..0x9F or 0xE0..0xFC and a trail byte 0x40..0x7E or 0x80..0xFC make one
// character, so a trail byte 0x5C is no backslash; 0xA1..0xDF alone are the
// half-width katakana). The tables come from tools/make-text-tables.
//
// Bytes 0x80..0x9F that a single-byte page leaves undefined stand for the
// control code of their own value, both ways, as on Windows, so that they come
// back unchanged.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rc {

bool IsSupportedCodePage(int codePage);

// The text as UTF-8. A byte (or, in 932, a byte pair) that stands for no
// character becomes U+FFFD, and *unmapped says whether any did; such a text
// cannot be written back byte for byte. Throws std::invalid_argument for a
// code page IsSupportedCodePage refuses.
std::string DecodeCodePage(std::string_view bytes, int codePage, bool* unmapped = nullptr);

// The UTF-8 text in the code page, or nullopt when any character has no byte
// there (or the text is not valid UTF-8): never a "?" in its place.
std::optional<std::string> EncodeCodePage(std::string_view utf8, int codePage);

struct Unencodable {
  std::size_t offset;     // in the UTF-8 text
  std::string character;  // as UTF-8; U+FFFD for an invalid sequence
};
// The first character the code page cannot hold, to name it in a message.
std::optional<Unencodable> FirstUnencodable(std::string_view utf8, int codePage);

// How many bytes the character beginning at bytes[at] takes: 2 for a 932 lead
// byte followed by a trail byte, 1 otherwise (a lone lead byte too).
std::size_t CharacterLength(std::string_view bytes, int codePage, std::size_t at);
// Whether a character begins at bytes[at] (reading from the start, since a
// 932 trail byte may look like any lead or single byte). True at the end.
bool IsCharacterStart(std::string_view bytes, int codePage, std::size_t at);
// The first `byte` from `from` on that is a character of its own, never the
// trail of a double-byte one; npos if none.
std::size_t FindByte(std::string_view bytes, int codePage, char byte, std::size_t from = 0);
// The pieces between the characters equal to `byte` (one piece more than there are of them).
std::vector<std::string_view> SplitAtByte(std::string_view bytes, int codePage, char byte);

}  // namespace rc
