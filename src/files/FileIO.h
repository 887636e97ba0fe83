// The file operations the core calls, each on the file system in use
// (files/FileSystem.h). Paths are joined with the platform's separator.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rc {

// false when anything failed or the old file is read-only; the old file (if
// any) is then untouched and no temporary file is left behind. A replaced
// file keeps its permissions.
bool WriteFileReplacing(const std::string& path, std::string_view bytes);

// The largest start list or history the program reads: 200 athletes (or
// 199 result rows) on lines of 80 000 bytes, far more than anything the
// program or the timer writes. A larger file is none of the program's, and
// reading it would hold the window up.
inline constexpr uint64_t kLargestStoredFile = 16 * 1024 * 1024;

// true when the file at path is larger than kLargestStoredFile.
bool IsTooLargeToRead(const std::string& path);

// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

// true when path names an existing folder; false for a file, for nothing, and
// on any error of the file system.
bool IsFolder(const std::string& path);

// Joins a folder and a name with one separator.
std::string JoinPath(const std::string& folder, const std::string& name);

// name itself when it is absolute, else name inside folder.
std::string ResolvePath(const std::string& folder, const std::string& name);

}  // namespace rc
