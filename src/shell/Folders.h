#pragma once

#include <string>

namespace rc {

// true when path names an existing folder; false for a file, for nothing, and
// on any error of the file system.
bool IsFolder(const std::string& path);

// Joins a folder and a name with one separator.
std::string JoinPath(const std::string& folder, const std::string& name);

}  // namespace rc
