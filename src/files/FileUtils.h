// File checks, listing and line splitting shared by the stored-file formats.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace rc {

class Form1;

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

// The start shared by both readers: makes folder the current folder, checks
// the file (asking when it is missing) and reads it whole. Nothing, after the
// matching message, when the name is unsafe, the user cancelled or the file
// cannot be read. An empty name takes the usual way: question, then failure.
std::optional<std::string> ReadStoredFile(Form1& form, const std::string& folder, const std::string& name);

// Writes a stored file, replacing the old one only when every byte is
// written and the old one is kept in Previous (files/PreviousVersions.h);
// false, after the message saying which failed, when it was not written.
bool WriteStoredFile(Form1& form, const std::string& path, const std::string& bytes);

}  // namespace rc
