// A new file's path that no file has yet, for files the program only ever adds.
#pragma once

#include <string>

namespace rc {

// folder/stem + extension, or, when that is taken, folder/stem_2 + extension,
// stem_3 and so on: a second report or export of the same name never
// replaces the first. A stem too long for a counter to fit is shortened
// first (ShortenedName, files/ShortNames.h), and keeps its counter.
std::string UnusedPath(const std::string& folder, const std::string& stem, const std::string& extension);

}  // namespace rc
