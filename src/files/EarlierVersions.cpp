#include "files/EarlierVersions.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "files/FileIO.h"
#include "files/FileSystem.h"
#include "files/FileUtils.h"
#include "files/GroupFormat.h"
#include "files/HistoryFormat.h"
#include "files/StoredText.h"

namespace rc {
namespace {

// What a group file or history holds, as the coach counts it: its rows or
// athletes, or why it cannot be counted.
struct Held {
  std::optional<size_t> count;
  std::string text;  // "12 rows", "1 athlete", "cannot be read whole"
};

Held Holds(StoredKind kind, const std::optional<std::string>& bytes) {
  if (!bytes) return {std::nullopt, "cannot be read"};
  size_t count = 0;
  if (kind == StoredKind::History) {
    const HistoryFileContents contents = ParseHistoryFile(*bytes);
    if (!contents.hasStart || contents.readError) return {std::nullopt, "cannot be read whole"};
    count = contents.rows.size();
  } else {
    const GroupFileContents contents = ParseGroupFile(*bytes);
    if (!contents.hasStart || contents.readError) return {std::nullopt, "cannot be read whole"};
    std::set<int> rows;
    for (const auto& athlete : contents.athletes) {
      if (!athlete.fields[0].empty()) rows.insert(athlete.row);
    }
    count = rows.size();
  }
  const bool one = count == 1;
  const char* unit = kind == StoredKind::History ? (one ? " row" : " rows") : (one ? " athlete" : " athletes");
  return {count, std::to_string(count) + unit};
}

// A file as it is now: whether it is there, and its bytes if they can be read.
struct FileNow {
  bool exists = false;
  std::optional<std::string> bytes;
};

// What the copy holds against the file now: "now 11", "now deleted", ...
std::string HoldsNow(StoredKind kind, const std::optional<std::string>& copy, const FileNow& now) {
  if (!now.exists) return "now deleted";
  const std::optional<std::string>& file = now.bytes;
  if (copy && file && *copy == *file) return "the same as now";
  const Held held = Holds(kind, file);
  return "now " + (held.count ? std::to_string(*held.count) : held.text);
}

// The name a stored file's header gives it: line 4, "Group  =  " and the name.
std::string NameInHeader(const std::string& bytes) {
  static const std::string kGroupLine = "Group  =  ";
  const std::vector<std::string> lines = SplitFileLines(std::string_view(bytes).substr(0, 4096));
  if (lines.size() < 4 || lines[3].compare(0, kGroupLine.size(), kGroupLine) != 0) return {};
  return lines[3].substr(kGroupLine.size());
}

// A copy's bytes, read when first asked for.
class CopyBytes {
 public:
  explicit CopyBytes(std::string path) : path_(std::move(path)) {}
  const std::optional<std::string>& operator()() {
    if (!read_) bytes_ = ReadWholeFile(path_);
    read_ = true;
    return bytes_;
  }

 private:
  std::string path_;
  bool read_ = false;
  std::optional<std::string> bytes_;
};

// The file a copy in a listing is of; empty when none can be told.
std::string FileOf(const VersionName& version, CopyBytes& bytes) {
  std::string name = FileNameOfVersion(version);
  if (name.empty() && bytes()) {
    // A shortened name: the file's own header names it, if it is this file.
    std::string header = NameInHeader(*bytes());
    if (IsSafeFileName(header) && IsVersionOfFile(version, header)) name = header;
  }
  if (name.empty()) name = version.pool + version.extension;
  return IsSafeFileName(name) ? name : std::string();
}

// The versions in folder/Previous that pick accepts (it names each one's
// file, or gives empty to leave it out), with what each holds, newest first.
std::vector<EarlierVersion> Listed(const std::string& folder, StoredKind kind,
                                   const std::function<std::string(const VersionName&, CopyBytes&)>& pick) {
  const std::string previous = JoinPath(folder, kPreviousFolder);
  std::vector<EarlierVersion> found;
  std::map<std::string, FileNow> now;  // each file as it is now, read once
  for (std::string& name : Files().FileNamesIn(previous)) {
    auto version = ParseVersionName(name);
    if (!version) continue;
    CopyBytes bytes(JoinPath(previous, name));
    std::string fileName = pick(*version, bytes);
    if (fileName.empty()) continue;
    auto current = now.find(fileName);
    if (current == now.end()) {
      const std::string path = JoinPath(folder, fileName);
      FileNow file;
      file.exists = Files().IsFile(path);
      if (file.exists) file.bytes = ReadWholeFile(path);
      current = now.emplace(fileName, std::move(file)).first;
    }
    found.push_back({folder, std::move(name), std::move(fileName), std::move(*version), kind, Holds(kind, bytes()).text,
                     HoldsNow(kind, bytes(), current->second)});
  }
  std::sort(found.begin(), found.end(),
            [](const EarlierVersion& a, const EarlierVersion& b) { return b.version.MadeBefore(a.version); });
  return found;
}

auto When(const EarlierVersion& v) {
  const LocalDateTime& w = v.version.when;
  return std::make_tuple(w.year, w.month, w.day, w.hour, w.minute, w.second);
}

}  // namespace

std::vector<EarlierVersion> EarlierVersionsOf(const std::string& folder, StoredKind kind,
                                              const std::string& fileName) {
  return Listed(folder, kind, [&](const VersionName& version, CopyBytes&) {
    return IsVersionOfFile(version, fileName) ? fileName : std::string();
  });
}

std::vector<EarlierVersion> EarlierVersionsIn(const std::string& folder, StoredKind kind,
                                              const std::function<bool(const std::string&)>& wanted) {
  return Listed(folder, kind, [&](const VersionName& version, CopyBytes& bytes) {
    std::string fileName = FileOf(version, bytes);
    return !fileName.empty() && wanted(fileName) ? fileName : std::string();
  });
}

std::vector<EarlierVersion> MergedNewestFirst(const std::vector<EarlierVersion>& a,
                                              const std::vector<EarlierVersion>& b) {
  std::vector<EarlierVersion> merged;
  size_t i = 0, j = 0;
  while (i < a.size() || j < b.size()) {
    const bool fromA = j >= b.size() || (i < a.size() && !(When(a[i]) < When(b[j])));
    merged.push_back(fromA ? a[i++] : b[j++]);
  }
  return merged;
}

std::string VersionEntry(const EarlierVersion& version, bool withFileName) {
  const LocalDateTime& w = version.version.when;
  char time[32];
  std::snprintf(time, sizeof time, "%02d:%02d:%02d", w.hour % 100, w.minute % 100, w.second % 100);
  std::string entry = FormatDate(w) + " " + time + "   " + version.holds + "; " + version.holdsNow;
  return withFileName ? version.fileName + "   " + entry : entry;
}

KeptChange RestoreVersion(const EarlierVersion& version, const LocalDateTime& now) {
  if (!IsSafeFileName(version.fileName) || !IsSafeFileName(version.versionName)) return KeptChange::NotKept;
  const auto bytes = ReadWholeFile(JoinPath(JoinPath(version.folder, kPreviousFolder), version.versionName));
  if (!bytes) return KeptChange::NotKept;
  const std::string path = JoinPath(version.folder, version.fileName);
  return ChangeKeepingPrevious(path, now, &*bytes, [&] { return WriteFileReplacing(path, *bytes); });
}

}  // namespace rc
