// Reading and writing the stored files from the handlers: the checks,
// questions and messages that go with them, and the tie of each table to
// the one file it holds.
#include "shell/StoredFiles.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "base/Messages.h"
#include "decode/MemoryDecoder.h"
#include "files/FileIO.h"
#include "files/FileUtils.h"
#include "files/GroupFormat.h"
#include "files/HistoryFormat.h"
#include "files/HistoryNames.h"
#include "files/HistoryStamp.h"
#include "files/PreviousVersions.h"
#include "shell/Form1.h"
#include "views/FormattedRow.h"

namespace rc {
namespace {

constexpr size_t kLeftOutLinesNamed = 10;

void ClearResultValues(ResultsTable& table) {
  for (int r = 1; r <= kMaxResultRows; ++r) {
    for (int c = 0; c <= 8; ++c) table.values(c, r) = 0;
  }
}

// The test names and athletes read, over what the list held.
void FillStartList(StartList& list, const GroupFileContents& contents) {
  for (size_t k = 0; k < contents.testNames.size() && k < list.testNames.size(); ++k) {
    list.testNames[k] = contents.testNames[k];
  }
  for (const auto& athlete : contents.athletes) {
    AthleteRow& row = list.athletes[static_cast<size_t>(athlete.row)];
    for (size_t field = 0; field < 6; ++field) row[field] = athlete.fields[field];
  }
}

}  // namespace

std::string HistoryBytesOf(const std::string& name, const std::string& date, const ResultsTable& table) {
  // Exactly the rows in use: rows above count hold leftovers of earlier contents.
  const int rowCount = std::clamp(table.count, 0, kMaxResultRows);
  std::vector<HistoryLine> rows(static_cast<size_t>(rowCount));
  static const AthleteTableType noAthletes{};
  static const std::array<std::string, kTestCount> noTests{};
  for (int r = 1; r <= rowCount; ++r) {
    const FormattedRow shown = FormatRow(table.keys, table.values, r, noAthletes, noTests);
    HistoryLine& line = rows[static_cast<size_t>(r - 1)];
    line.keys = shown.keyValues;
    std::copy_n(shown.cells.begin(), line.cells.size(), line.cells.begin());
  }
  return BuildHistoryFileBytes(name, date, rows);
}

std::optional<std::string> HistoryOfUpload(std::string_view raw, const std::string& name, const std::string& date) {
  const DecodedUpload upload = DecodeUpload({reinterpret_cast<const uint8_t*>(raw.data()), raw.size()});
  if (!HoldsResults(upload)) return std::nullopt;
  return HistoryBytesOf(name, date, UploadTable(upload));
}

std::optional<std::string> HistoryOfRawCopy(const std::string& rawPath, std::string_view raw) {
  const std::string name = HistoryNameOfRawCopy(rawPath);
  return HistoryOfUpload(raw, name, DateInHistoryName(name));
}

std::string MessageLines(const std::vector<std::string>& lines, size_t most, const std::string& moreText) {
  std::string text;
  for (size_t k = 0; k < lines.size(); ++k) {
    if (k == most) {
      text += "\n" + std::to_string(lines.size() - most) + moreText;
      break;
    }
    text += (text.empty() ? "" : "\n") + lines[k];
  }
  return text;
}

std::string LeftOutLinesMessage(const std::string& name, const GroupFileContents& contents) {
  std::vector<std::string> lines;
  for (const auto& line : contents.leftOut) {
    lines.push_back(name + ": Line " + std::to_string(line.lineNumber) + kLineLeftOutMessage + line.text);
  }
  return MessageLines(lines, kLeftOutLinesNamed, kMoreLeftOutLinesMessage);
}

std::optional<std::string> Form1::ReadStoredFile(const std::string& folder, const std::string& name) {
  // Checked before any file call: on Windows even looking at "COM1.txt" reaches a device.
  if (const std::string problem = FileNameProblem(name); !name.empty() && !problem.empty()) {
    Message(problem);
    return std::nullopt;
  }
  const std::string path = JoinPath(folder, name);
  if (!IsFile(path) && !Ask(name + kFileDoesNotExistQuestion)) {
    Message(kFileCancelledMessage);
    return std::nullopt;
  }
  if (IsTooLargeToRead(path)) {
    Message(name + kFileTooLargeMessage);
    return std::nullopt;
  }
  auto bytes = ReadWholeFile(path);
  if (!bytes) Message(kErrorReadingFileMessage);
  return bytes;
}

bool Form1::WriteStoredFile(const std::string& path, const std::string& bytes) {
  // The version this write replaces is kept first. Where it cannot be kept
  // (a full disk, a read-only folder) nothing is written either: a wrong
  // score or Delete must always be undoable, and the coach is told that the
  // write failed, as for any other failed write.
  auto write = [&] { return WriteFileReplacing(path, bytes); };
  if (ChangeKeepingPrevious(path, Now(), &bytes, write) == KeptChange::Done) return true;
  Message(kErrorWritingFileMessage);
  return false;
}

bool Form1::LoadGroup(const std::string& name) {
  auto bytes = ReadStoredFile(folders_.userData, name);
  GroupFileContents contents = bytes ? ParseGroupFile(*bytes) : GroupFileContents{};
  FillStartList(doc_.startList, contents);
  // The boxes show what the tables now hold, read whole or not.
  FillAthleteBoxes();
  // A file that ends too early is not bound: what was read of it, saved
  // over it, would lose the rest of its athletes and test names.
  if (!bytes || !contents.hasStart || contents.readError) {
    if (bytes) Message(kErrorReadingFileMessage);
    doc_.groupFile = FileBinding{};
    return false;
  }
  // Lines naming no athlete are left out and named; the start list is the
  // file's, and a later save into it asks before they go.
  if (!contents.leftOut.empty()) Message(LeftOutLinesMessage(name, contents));
  doc_.groupFile = FileBinding{name, std::move(*bytes), static_cast<int>(contents.leftOut.size())};
  return true;
}

bool Form1::LoadHistory(const std::string& name) {
  ClearResultValues(doc_.results);
  auto bytes = ReadStoredFile(folders_.timerData, name);
  HistoryFileContents contents = bytes ? ParseHistoryFile(*bytes) : HistoryFileContents{};
  // The table becomes what could be read. Only a file read whole binds it:
  // a part of a file written back would cut the rest of it away.
  int r = 0;
  for (const HistoryRow& row : contents.rows) {
    ++r;
    for (int k = 0; k < 6; ++k) doc_.results.keys(k, r) = row.keys[static_cast<size_t>(k)];
    for (int k = 0; k < 9; ++k) doc_.results.values(k, r) = row.values[static_cast<size_t>(k)];
  }
  doc_.results.count = r;
  if (!bytes) {
    UnbindResults();
    return false;
  }
  if (!contents.hasStart || contents.readError) {
    Message(kErrorReadingFileMessage);
    UnbindResults();
    return false;
  }
  BindResults(name, std::move(*bytes));
  return true;
}

bool Form1::StoreStartList(const std::string& name, const StartList& list) {
  if (const std::string problem = FileNameProblem(name); !problem.empty()) {
    Message(problem);
    return false;
  }
  std::string bytes = BuildGroupFileBytes(name, FormatDate(Now()), list.testNames, list.athletes);
  if (!WriteStoredFile(JoinPath(folders_.userData, name), bytes)) return false;
  doc_.groupFile = FileBinding{name, std::move(bytes), 0};
  FillGroupList();
  return true;
}

bool Form1::StoreResults(const std::string& name, const ResultsTable& table) {
  if (const std::string problem = FileNameProblem(name); !problem.empty()) {
    Message(problem);
    return false;
  }
  std::string bytes = HistoryBytesOf(name, FormatDate(Now()), table);
  if (!WriteStoredFile(JoinPath(folders_.timerData, name), bytes)) return false;
  // From now on the results table is this file.
  BindResults(name, std::move(bytes));
  FillHistoryList();
  return true;
}

bool Form1::BoundFileUnchanged(FileBinding& binding, const std::string& folder) {
  if (!binding.Bound()) return false;
  auto onDisk = ReadWholeFile(JoinPath(folder, binding.name));
  if (onDisk && *onDisk == binding.bytes) return true;
  Message(binding.name + kChangedOnDiskMessage);
  if (&binding == &doc_.resultsFile) {
    UnbindResults();
  } else {
    binding = FileBinding{};
  }
  return false;
}

void Form1::BindResults(const std::string& name, std::string bytes) {
  doc_.resultsFile = FileBinding{name, std::move(bytes), 0};
  doc_.historyGroup.reset();
  Combo2.SetText(name);
}

void Form1::UnbindResults() {
  doc_.resultsFile = FileBinding{};
  doc_.historyGroup.reset();
  Combo2.SetText("");
}

const Document::HistoryGroup* Form1::OtherHistoryGroup() {
  const std::string& history = doc_.resultsFile.name;
  if (!doc_.resultsFile.Bound() || (!doc_.group.empty() && IsHistoryNameOf(history, GroupBaseName(doc_.group)))) {
    return nullptr;
  }
  if (!doc_.historyGroup) {
    // Read for names only: nothing is bound, written or asked, and a file
    // that cannot be read gives no names rather than another group's.
    Document::HistoryGroup group;
    const std::string base = GroupBaseOfHistory(history);
    group.file = base.empty() ? std::string() : base + ".txt";
    for (const std::string& file : ListTextFiles(folders_.userData, base)) {
      if (base.empty() || file.size() != base.size() + 4 || !IsSafeFileName(file)) continue;
      group.file = file;
      if (auto bytes = ReadWholeFile(JoinPath(folders_.userData, file))) FillStartList(group.names, ParseGroupFile(*bytes));
      break;
    }
    doc_.historyGroup = std::move(group);
  }
  return &*doc_.historyGroup;
}

const StartList& Form1::ResultNames() {
  static const StartList kNoNames{};
  if (const Document::HistoryGroup* other = OtherHistoryGroup()) return other->names;
  return doc_.group.empty() ? kNoNames : doc_.startList;
}

std::string Form1::ResultGroup() {
  const Document::HistoryGroup* other = OtherHistoryGroup();
  return other ? other->file : doc_.group;
}

void Form1::EmptyResults() {
  ClearResultValues(doc_.results);
  doc_.results.count = 0;
  doc_.working.table.count = 0;
  UnbindResults();
}

}  // namespace rc
