// File checks and listing shared by the stored-file formats.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace rc {

// A bare file name that stays inside its folder: not empty, not "." or "..",
// no "/", "\" or ":", no control character.
bool IsSafeFileName(const std::string& name);

// true when path names an existing file (not a folder); false on any failure.
bool IsFile(const std::string& path);

// The files (never folders) directly in folder whose names begin with prefix,
// exactly as written, and end in ".txt" in any case, sorted by name as the
// Windows file systems list them (case-blind, then byte order). One empty name
// when nothing matches or the folder cannot be read, so a list is never empty.
std::vector<std::string> ListTextFiles(const std::string& folder, const std::string& prefix);

}  // namespace rc
