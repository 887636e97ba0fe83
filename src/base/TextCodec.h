// The program keeps text as Windows-1252 bytes (one byte a character) so that
// its files move to and from Windows unchanged; the window speaks UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace rc {

std::string Cp1252ToUtf8(std::string_view bytes);
// A character that Windows-1252 cannot hold becomes "?".
std::string Utf8ToCp1252(std::string_view utf8);

}  // namespace rc
