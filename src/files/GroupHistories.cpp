/*
 * Reads a group's results histories from TimerData, and finds which stored history came from a
 * given upload by comparing the raw copies kept in Raw. ReadGroupHistories lists the names with
 * the group's prefix, keeps those ParseHistoryStamp accepts, and sorts what it read by stamp.
 * HistoryOfSameUpload derives each candidate history's name from its raw copy's name.
 */
#include "files/GroupHistories.h"

#include <algorithm>
#include <optional>

#include "files/FileIO.h"
#include "files/FileSystem.h"
#include "files/FileUtils.h"
#include "files/HistoryNames.h"

namespace rc {

GroupHistories ReadGroupHistories(const std::string& timerDataPath, const std::string& groupBase) {
  GroupHistories histories;
  for (const std::string& name : ListTextFiles(timerDataPath, groupBase + "_")) {
    auto stamp = ParseHistoryStamp(name, groupBase);
    if (!stamp) continue;
    const std::string path = JoinPath(timerDataPath, name);
    // A file too large is never read and is listed as unreadable, like one that fails to read or
    // to parse.
    auto bytes = IsTooLargeToRead(path) ? std::nullopt : ReadWholeFile(path);
    HistoryFileContents contents = bytes ? ParseHistoryFile(*bytes) : HistoryFileContents{};
    if (!bytes || !contents.hasStart || contents.readError) {
      histories.unreadable.push_back(name);
      continue;
    }
    histories.read.push_back({name, *stamp, std::move(contents.rows)});
  }
  // stable_sort keeps the listing's order among histories whose stamps are equal.
  std::stable_sort(histories.read.begin(), histories.read.end(),
                   [](const ReadHistory& a, const ReadHistory& b) { return a.stamp < b.stamp; });
  return histories;
}

std::string HistoryOfSameUpload(const std::string& timerDataPath, const std::string& groupBase,
                                std::string_view uploadBytes) {
  const std::string rawFolder = JoinPath(timerDataPath, kRawUploadFolder);
  std::optional<HistoryStamp> first;
  std::string found;
  for (const std::string& raw : Files().FileNamesIn(rawFolder)) {
    if (raw.size() < 4 || raw.compare(raw.size() - 4, 4, ".bin") != 0) continue;
    const std::string history = raw.substr(0, raw.size() - 4) + ".txt";
    auto stamp = ParseHistoryStamp(history, groupBase);
    // A raw copy is only looked at when its stamp is earlier than the best match so far, so the
    // earliest stamp wins whatever order the folder lists names in; a copy with an equal stamp
    // never replaces the one found.
    if (!stamp || (first && !(*stamp < *first))) continue;
    // A raw copy whose history is no longer stored is passed over before its bytes are read.
    if (!Files().IsFile(JoinPath(timerDataPath, history))) continue;
    auto bytes = ReadWholeFile(JoinPath(rawFolder, raw));
    if (!bytes || *bytes != uploadBytes) continue;
    first = stamp;
    found = history;
  }
  return found;
}

}  // namespace rc
