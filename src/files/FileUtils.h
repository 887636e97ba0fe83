// File checks, listing and line splitting shared by the stored-file formats.
#pragma once

#include <string>
#include <vector>

namespace rc {

// Shown instead of touching the disk when a typed or listed name would reach
// outside its data folder.
inline constexpr const char* kInvalidFileNameMessage = "Invalid File Name";

// A bare file name that stays inside its folder: not empty, not "." or "..",
// no "/", "\" or ":", no control character.
bool IsSafeFileName(const std::string& name);

// true when path names an existing file (not a folder); false on any failure.
bool IsFile(const std::string& path);

}  // namespace rc
