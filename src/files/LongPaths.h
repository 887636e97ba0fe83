// Windows paths in the form that reaches past 260 characters: "\\?\C:\..."
// and "\\?\UNC\server\share\...". The system takes such a path as it is,
// without its own clean-up, so it is cleaned here: "/" becomes "\", doubled
// separators and "." go, ".." takes the part before it away. Pure text; the
// Windows file layer (files/WindowsFileSystem.cpp) passes every absolute path
// through it.
#pragma once

#include <string>

namespace rc {

// The long form of an absolute path ("C:\a", "\\server\share\a"); any other
// path (relative, or already in a "\\?\" or "\\.\" form) as it is.
std::string LongPathForm(const std::string& path);

}  // namespace rc
