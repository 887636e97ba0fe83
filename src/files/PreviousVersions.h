// Earlier versions of the stored files. Before a group file or a results
// history is replaced or deleted, the version that goes is copied into the
// folder "Previous" beside it (names: files/VersionNames.h). The last 20
// versions of each file are kept, newest by the order in which the program
// made them, so a wrong Delete is undone by putting a version back
// (files/EarlierVersions.h).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/Platform.h"
#include "files/VersionNames.h"  // IsVersionOf, for the callers that check a copy

namespace rc {

inline constexpr const char* kPreviousFolder = "Previous";
inline constexpr int kKeptVersions = 20;

// Copies the file at path into Previous beside it (making the folder when
// needed) under a name no file has yet, numbered after every copy already
// there. The copy's path; an empty path when there is no file to keep, or
// when it already holds the bytes it is about to be replaced with; nothing
// when the copy could not be made (the file is then to be left as it is).
std::optional<std::string> KeepPreviousVersion(const std::string& path, const LocalDateTime& now,
                                               const std::string* replacement = nullptr);

// Deletes the oldest versions of the file at path until kKeptVersions
// remain, never the copy named kept (the one just made).
void DropOldVersions(const std::string& path, const std::string& kept);

enum class KeptChange {
  NotKept,  // the version could not be kept: change was not run, the file is as it was
  Failed,   // change failed: the file is as it was, and so is Previous
  Done,     // the file changed; the version before it is in Previous (if there was one)
};

// Keeps the version at path (see KeepPreviousVersion), runs change, which
// replaces or removes the file and says whether it did, and then drops the
// oldest versions, or the copy just made when the file stayed as it was.
KeptChange ChangeKeepingPrevious(const std::string& path, const LocalDateTime& now, const std::string* replacement,
                                 const std::function<bool()>& change);

}  // namespace rc
