// The program keeps text as Windows-1252 bytes (one byte a character) so that
// its files move to and from Windows unchanged; the window speaks UTF-8, and
// Windows' file names are UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace rc {

std::string Cp1252ToUtf8(std::string_view bytes);
// A character that Windows-1252 cannot hold becomes "?".
std::string Utf8ToCp1252(std::string_view utf8);

std::u16string Cp1252ToUtf16(std::string_view bytes);
// A character that Windows-1252 cannot hold (a surrogate pair counts as one,
// a lone surrogate too) becomes "?".
std::string Utf16ToCp1252(std::u16string_view utf16);

// At most the first `most` bytes of text, then "…" when there was more: a
// line quoted in a message. The cut falls between characters: between
// bytes for the program's Windows-1252, before a character's first byte when
// the text is UTF-8 (a file written by another program).
std::string QuotedBeginning(std::string_view text, size_t most = 60);

}  // namespace rc
