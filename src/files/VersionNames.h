// The names of the earlier versions kept in a folder "Previous": the file's
// name, the date and time of the copy, and the number of the copy in that
// folder, "Sprinters_2026-12-12_21-40-05_v17.txt". The number is the
// program's own count, one more than the highest in the folder, so the
// versions keep the order in which they were made whatever the PC's clock
// said; the date and time are there for the coach to read.
//
// A file name too long to be whole in its versions' names is shortened with
// a checksum of the whole (files/ShortNames.h), so every file keeps versions
// of its own. Earlier releases named versions without the number
// ("Sprinters_2026-12-12_21-40-05.txt", a second in the same second "..._2")
// and cut long names short without a checksum; such names are still read.
// So is a name whose number has more digits than the program's numbers
// (kHighestVersionNumber): a name made by hand, taken as an older version.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Platform.h"

namespace rc {

// The highest number the program gives a copy: 18 digits, the room its names keep for it.
inline constexpr uint64_t kHighestVersionNumber = 999'999'999'999'999'999;

struct VersionName {
  std::string pool;       // the part that names the file: its name less the extension, shortened when long
  std::string extension;  // the file's, with its dot; empty for none
  LocalDateTime when;     // the date and time of the copy, as the PC's clock had it
  uint64_t number = 0;    // the copy's number in its folder; 0 for a name of an earlier release,
                          // and for a number longer than the program's own
  bool numbered = false;  // named as this program names copies, "_v" and a number of any length
  int counter = 1;        // earlier releases: 2, 3, ... for further copies in one second

  // Made before: every numbered copy after every copy of earlier releases;
  // numbered copies by their number, the others by date, time and counter.
  bool MadeBefore(const VersionName& other) const;
};

// The name of the number-th copy of fileName in its folder, made at when.
std::string MakeVersionName(const std::string& fileName, const LocalDateTime& when, uint64_t number);

// What a name in Previous says of its version; nothing for any other name.
std::optional<VersionName> ParseVersionName(const std::string& name);

// true when version is one of the file's versions (names compared as the file system compares them).
bool IsVersionOfFile(const VersionName& version, const std::string& fileName);

// true when version is one of the file's and no other file's: a name of an
// earlier release made for a long file name may be a version of another file
// whose name begins alike, and is never pruned as the file's.
bool IsOnlyVersionOf(const VersionName& version, const std::string& fileName);

// The name of the file a version is of, as far as its own name says: empty
// when that name was shortened, and only the file's bytes can say.
std::string FileNameOfVersion(const VersionName& version);

// The number the next copy made in a folder holding these names gets: one
// above the highest, never above kHighestVersionNumber.
uint64_t NextVersionNumber(const std::vector<std::string>& names);

// true when versionName is one of the names the program gives copies of fileName.
bool IsVersionOf(const std::string& versionName, const std::string& fileName);

}  // namespace rc
