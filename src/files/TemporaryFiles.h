// The program's temporary copies. Every stored file is written beside its
// target under a hidden name made from it, ".Team.txt.0123456789abcdef.tmp",
// and renamed over it once whole (files/FileSystem.h). A program killed, or a
// PC losing power, while it writes leaves that copy behind; the next start
// removes it.
#pragma once

#include <cstdint>
#include <string>

namespace rc {

// The temporary name for a file named fileName: "." + fileName + "." +
// random as 16 lower-case hexadecimal digits + ".tmp".
std::string TemporaryFileName(const std::string& fileName, uint64_t random);

// true when name is exactly of the form TemporaryFileName makes.
bool IsTemporaryFileName(const std::string& name);

// A temporary copy written this long ago is no running program's write in
// progress (a write takes seconds at most, even of the largest file).
inline constexpr int64_t kLeftoverTemporaryAgeSeconds = 60 * 60;

// Removes the program's temporary copies last written kLeftoverTemporaryAgeSeconds
// or more ago from dataFolder and its Previous and Raw folders; nothing else,
// and nothing in a folder that is a link to elsewhere.
void RemoveLeftoverTemporaryFiles(const std::string& dataFolder);

}  // namespace rc
