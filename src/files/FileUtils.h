// File checks and listing shared by the stored-file formats.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace rc {

// Why name cannot be the name of a file in a data folder, as the message
// that says so; empty when it can. A name must stay inside its folder and
// mean a file on Windows and on Linux alike, so a data folder copied from one
// to the other still works: not empty, "." or ".."; none of < > : " / \ | ? *
// and no control character; not ending in a dot or a blank; and not a
// device of Windows (CON, PRN, AUX, NUL, COM1..COM9, LPT1..LPT9, in any case,
// with or without an extension). Checked before any file call is made with
// the name: on Windows even reading "COM1.txt" waits on a serial port.
std::string FileNameProblem(const std::string& name);

// FileNameProblem(name) is empty.
bool IsSafeFileName(const std::string& name);

// true when path names an existing file (not a folder); false on any failure.
bool IsFile(const std::string& path);

// The files (never folders) directly in folder whose names begin with prefix
// (in any case where the file system ignores case) and end in ".txt" in any case, sorted by name as the
// Windows file systems list them (case-blind, then byte order). One empty name
// when nothing matches or the folder cannot be read, so a list is never empty.
std::vector<std::string> ListTextFiles(const std::string& folder, const std::string& prefix);

}  // namespace rc
