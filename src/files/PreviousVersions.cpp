#include "files/PreviousVersions.h"

#include <algorithm>
#include <cstdio>
#include <tuple>
#include <vector>

#include "files/FileIO.h"
#include "files/FileSystem.h"

namespace rc {
namespace {

// A file name fits 255 bytes, and so must the temporary name it is written
// under first (a dot before it and 22 bytes after it).
constexpr size_t kLongestVersionName = 255 - 23;
constexpr size_t kStampLength = 20;  // "_2026-12-12_21-40-05"
constexpr size_t kLongestCounter = 6;  // "_99999"

struct SplitName {
  std::string folder, stem, extension;  // extension with its dot, or empty
};

SplitName Split(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  SplitName split;
  split.folder = slash == std::string::npos ? "" : path.substr(0, slash);
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot == 0) dot = name.size();
  split.stem = name.substr(0, dot);
  split.extension = name.substr(dot);
  return split;
}

// The stem as version names begin: a very long one is cut so that every
// version name fits.
std::string VersionStem(const std::string& stem, const std::string& extension) {
  size_t room = kLongestVersionName - kStampLength - kLongestCounter - std::min(extension.size(), size_t{8});
  return stem.substr(0, room);
}

// The date, time and counter of a version name of the file; nothing for any other name.
std::optional<std::tuple<std::string, int>> VersionKey(const std::string& versionName, const std::string& fileName) {
  const SplitName file = Split(fileName);
  const std::string stem = VersionStem(file.stem, file.extension);
  const std::string& ext = file.extension;
  if (versionName.size() < stem.size() + kStampLength + ext.size()) return std::nullopt;
  if (versionName.compare(0, stem.size(), stem) != 0) return std::nullopt;
  if (versionName.compare(versionName.size() - ext.size(), ext.size(), ext) != 0) return std::nullopt;
  const std::string rest = versionName.substr(stem.size(), versionName.size() - stem.size() - ext.size());
  // "_dddd-dd-dd_dd-dd-dd", then "_" and a counter or nothing.
  const char* pattern = "_dddd-dd-dd_dd-dd-dd";
  for (size_t i = 0; i < kStampLength; ++i) {
    if (i >= rest.size()) return std::nullopt;
    char want = pattern[i], ch = rest[i];
    if (want == 'd' ? !(ch >= '0' && ch <= '9') : ch != want) return std::nullopt;
  }
  int counter = 1;
  if (rest.size() > kStampLength) {
    std::string tail = rest.substr(kStampLength);
    if (tail.size() < 2 || tail.size() > kLongestCounter || tail[0] != '_' ||
        tail.find_first_not_of("0123456789", 1) != std::string::npos) {
      return std::nullopt;
    }
    counter = std::stoi(tail.substr(1));
  }
  return std::make_tuple(rest.substr(0, kStampLength), counter);
}

std::string Stamp(const LocalDateTime& now) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "_%04d-%02d-%02d_%02d-%02d-%02d", now.year % 10000, now.month % 100,
                now.day % 100, now.hour % 100, now.minute % 100, now.second % 100);
  return buffer;
}

}  // namespace

bool IsVersionOf(const std::string& versionName, const std::string& fileName) {
  return VersionKey(versionName, fileName).has_value();
}

std::optional<std::string> KeepPreviousVersion(const std::string& path, const LocalDateTime& now,
                                               const std::string* replacement) {
  FileSystem& fs = Files();
  if (!fs.IsFile(path)) return std::string();
  auto bytes = fs.ReadWholeFile(path);
  if (!bytes) return std::nullopt;
  if (replacement && *replacement == *bytes) return std::string();  // nothing would be lost
  const SplitName file = Split(path);
  const std::string folder = JoinPath(file.folder, kPreviousFolder);
  if (!fs.MakeFolders(folder)) return std::nullopt;
  const std::string base = VersionStem(file.stem, file.extension) + Stamp(now);
  std::string copy = JoinPath(folder, base + file.extension);
  for (int counter = 2; fs.Exists(copy); ++counter) {
    copy = JoinPath(folder, base + "_" + std::to_string(counter) + file.extension);
  }
  if (!fs.WriteFileReplacing(copy, *bytes)) return std::nullopt;
  return copy;
}

KeptChange ChangeKeepingPrevious(const std::string& path, const LocalDateTime& now, const std::string* replacement,
                                 const std::function<bool()>& change) {
  auto kept = KeepPreviousVersion(path, now, replacement);
  if (!kept) return KeptChange::NotKept;
  if (!change()) {
    if (!kept->empty()) Files().RemoveFile(*kept);
    return KeptChange::Failed;
  }
  if (!kept->empty()) DropOldVersions(path);
  return KeptChange::Done;
}

void DropOldVersions(const std::string& path) {
  FileSystem& fs = Files();
  const SplitName file = Split(path);
  const std::string fileName = file.stem + file.extension;
  const std::string folder = JoinPath(file.folder, kPreviousFolder);
  std::vector<std::pair<std::tuple<std::string, int>, std::string>> versions;
  for (std::string& name : fs.FileNamesIn(folder)) {
    if (auto key = VersionKey(name, fileName)) versions.emplace_back(*key, std::move(name));
  }
  if (versions.size() <= static_cast<size_t>(kKeptVersions)) return;
  std::sort(versions.begin(), versions.end());
  for (size_t i = 0; i + kKeptVersions < versions.size(); ++i) fs.RemoveFile(JoinPath(folder, versions[i].second));
}

}  // namespace rc
