// Comparing file names as the file system in use does: byte for byte where
// names differ by case (Linux), without regard to case where they do not
// (Windows, whose upper case of Windows-1252 letters is used).
#pragma once

#include <string>
#include <string_view>

namespace rc {

// Upper case in Windows-1252, the letters with accents included.
unsigned char UpperCp1252(unsigned char ch);

// The name in upper case: one spelling for every way of writing it.
std::string FoldedName(std::string_view name);

// true when the two names are one file on the file system in use.
bool SameName(std::string_view a, std::string_view b);

// true when name, from pos on, begins with part, compared as SameName does.
bool NameContinuesWith(std::string_view name, size_t pos, std::string_view part);

}  // namespace rc
