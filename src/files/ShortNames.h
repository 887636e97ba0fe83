// File names that fit: a name is at most 255 bytes, and so is the temporary
// name a file is first written under (a dot before it, 21 bytes after it).
#pragma once

#include <cstddef>
#include <string>

namespace rc {

// The longest name of a file the program writes, leaving room for its temporary name.
inline constexpr size_t kLongestStoredName = 255 - 23;

// text itself when it has at most room bytes; otherwise its beginning, "~"
// and eight hexadecimal digits of a checksum of the whole text, room bytes in
// all, so that two long texts that begin alike still give two names. The
// checksum ignores case, so a name means the same on Windows and Linux.
std::string ShortenedName(const std::string& text, size_t room);

}  // namespace rc
