#include "files/PreviousVersions.h"

#include <algorithm>
#include <vector>

#include "files/FileIO.h"
#include "files/FileSystem.h"
#include "files/VersionNames.h"

namespace rc {
namespace {

struct SplitPath {
  std::string folder, name;
};

SplitPath Split(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  if (slash == std::string::npos) return {"", path};
  return {path.substr(0, slash), path.substr(slash + 1)};
}

}  // namespace

std::optional<std::string> KeepPreviousVersion(const std::string& path, const LocalDateTime& now,
                                               const std::string* replacement) {
  FileSystem& fs = Files();
  if (!fs.IsFile(path)) return std::string();
  auto bytes = fs.ReadWholeFile(path);
  if (!bytes) return std::nullopt;
  if (replacement && *replacement == *bytes) return std::string();  // nothing would be lost
  const SplitPath file = Split(path);
  const std::string folder = JoinPath(file.folder, kPreviousFolder);
  // A Previous that links elsewhere would take the copy, and later its
  // pruning, out of the data folder: the version is not kept there.
  if (fs.IsLink(folder) || !fs.MakeFolders(folder)) return std::nullopt;
  // Numbered after every copy in the folder, so that the newest is known
  // whatever the clock said when each was made.
  uint64_t number = NextVersionNumber(fs.FileNamesIn(folder));
  std::string copy = JoinPath(folder, MakeVersionName(file.name, now, number));
  while (fs.Exists(copy)) {
    // Only after a name made by hand with the highest number: the copies
    // beyond it share that number, and the time in their names orders them.
    if (number == kHighestVersionNumber) return std::nullopt;
    copy = JoinPath(folder, MakeVersionName(file.name, now, ++number));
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
  if (!kept->empty()) DropOldVersions(path, Split(*kept).name);
  return KeptChange::Done;
}

void DropOldVersions(const std::string& path, const std::string& kept) {
  FileSystem& fs = Files();
  const SplitPath file = Split(path);
  const std::string folder = JoinPath(file.folder, kPreviousFolder);
  if (fs.IsLink(folder)) return;  // pruning never deletes in another folder
  std::vector<std::pair<VersionName, std::string>> versions;
  for (std::string& name : fs.FileNamesIn(folder)) {
    auto version = ParseVersionName(name);
    if (version && IsOnlyVersionOf(*version, file.name)) versions.emplace_back(std::move(*version), std::move(name));
  }
  if (versions.size() <= static_cast<size_t>(kKeptVersions)) return;
  std::sort(versions.begin(), versions.end(),
            [](const auto& a, const auto& b) { return a.first.MadeBefore(b.first); });
  size_t excess = versions.size() - kKeptVersions;
  for (size_t i = 0; i < versions.size() && excess > 0; ++i) {
    const std::string path = JoinPath(folder, versions[i].second);
    if (versions[i].second == kept || fs.IsLink(path)) continue;
    fs.RemoveFile(path);
    --excess;
  }
}

}  // namespace rc
