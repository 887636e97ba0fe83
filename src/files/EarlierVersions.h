// The earlier versions kept in Previous (files/PreviousVersions.h), as the
// coach chooses among them: which file each is of, when it was replaced,
// what it holds against the file now; and putting one back.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/Platform.h"
#include "files/PreviousVersions.h"
#include "files/VersionNames.h"

namespace rc {

enum class StoredKind { GroupFile, History };

struct EarlierVersion {
  std::string folder;       // the data folder of the file (UserData or TimerData)
  std::string versionName;  // the copy's name in folder/Previous
  std::string fileName;     // the file it is an earlier version of, in folder
  VersionName version;      // what the copy's name says
  StoredKind kind = StoredKind::History;
  std::string holds;        // "12 rows", "25 athletes", or that it cannot be read
  std::string holdsNow;     // the same of the file now, "deleted", or "the same as now"
};

// The earlier versions of fileName in folder/Previous, newest first.
std::vector<EarlierVersion> EarlierVersionsOf(const std::string& folder, StoredKind kind,
                                              const std::string& fileName);

// Every earlier version in folder/Previous of a file that `wanted` takes by
// its name, deleted files included, newest first. A copy whose name was
// shortened is named after the file its bytes say they are.
std::vector<EarlierVersion> EarlierVersionsIn(const std::string& folder, StoredKind kind,
                                              const std::function<bool(const std::string&)>& wanted);

// Two lists, each newest first, as one: where they meet, by the date and
// time of the copies (the order within each list stays as it was).
std::vector<EarlierVersion> MergedNewestFirst(const std::vector<EarlierVersion>& a,
                                              const std::vector<EarlierVersion>& b);

// The line the coach chooses from: "03-14-2026 10:12:40   12 rows; now 11",
// after the file's name and three blanks when withFileName.
std::string VersionEntry(const EarlierVersion& version, bool withFileName);

// Puts the version back as its file, keeping the version it replaces in
// Previous first (ChangeKeepingPrevious). NotKept, and nothing changed, when
// the copy cannot be read or names no file that may be written.
KeptChange RestoreVersion(const EarlierVersion& version, const LocalDateTime& now);

}  // namespace rc
