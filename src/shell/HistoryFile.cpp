// Storing and loading the results table as a results-history file.
#include <algorithm>

#include "files/FileUtils.h"
#include "shell/StoredFiles.h"
#include "files/HistoryFormat.h"
#include "files/FileIO.h"
#include "shell/Form1.h"
#include "base/Messages.h"

namespace rc {
namespace {

// The bare name of a path inside folder; empty when the path lies anywhere
// else or its name could reach outside the folder.
std::string NameInFolder(const std::string& path, const std::string& folder) {
  size_t slash = path.find_last_of("/\\");  // either separator: a safe name holds neither
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (!IsSafeFileName(name) || JoinPath(folder, name) != path) return {};
  return name;
}

}  // namespace

bool Form1::WriteHistoryFile() {
  // The writer's path is built by its callers from a listed or typed name.
  std::string name = NameInFolder(HistoryFilePath, TimerDataPath);
  if (name.empty()) {
    Message(kInvalidFileNameMessage);
    return false;
  }
  if (RankCount > ResultCount) RankCount = ResultCount;

  // Exactly the rows in use: rows above ResultCount hold leftovers of earlier contents.
  int rowCount = std::clamp(ResultCount, 0, kMaxResultRows);
  std::vector<HistoryLine> rows(static_cast<size_t>(rowCount));
  // The file always holds the results table, whichever table is on screen.
  for (int r = 1; r <= rowCount; ++r) {
    FormattedRow shown = FormatRow(ResultKeys, ResultTimes, r, AthleteTable, TestNames);
    HistoryLine& line = rows[static_cast<size_t>(r - 1)];
    line.keys = shown.keyValues;
    std::copy_n(shown.cells.begin(), line.cells.size(), line.cells.begin());
  }

  std::string bytes = BuildHistoryFileBytes(name, FormatDate(Now()), rows);
  if (!WriteStoredFile(*this, HistoryFilePath, bytes)) return false;
  // From now on the results table is this file.
  BindResults(name, std::move(bytes));
  FillHistoryList();
  return true;
}

bool Form1::ReadHistoryFile() {
  auto bytes = ReadStoredFile(*this, TimerDataPath, HistoryFileName);
  HistoryFileContents contents = bytes ? ParseHistoryFile(*bytes) : HistoryFileContents{};
  // The table becomes what could be read. Only a file read whole binds it:
  // a part of a file written back would cut the rest of it away.
  int r = 1;
  for (const HistoryRow& row : contents.rows) {
    for (int k = 0; k < 6; ++k) ResultKeys(k, r) = row.keys[static_cast<size_t>(k)];
    for (int k = 0; k < 9; ++k) ResultTimes(k, r) = row.values[static_cast<size_t>(k)];
    ++r;
  }
  ResultCount = r - 1;
  RankCount = r - 1;
  if (!bytes) {
    UnbindResults();
    return false;
  }
  if (!contents.hasStart || contents.readError) {
    Message(kErrorReadingFileMessage);
    UnbindResults();
    return false;
  }
  BindResults(HistoryFileName, std::move(*bytes));
  return true;
}

}  // namespace rc
