// Stored files and their changes for the tests of earlier versions, made
// with the file layer alone: no window, no form.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Platform.h"
#include "base/Tables.h"
#include "files/FileIO.h"
#include "files/FileSystem.h"
#include "files/GroupFormat.h"
#include "files/HistoryFormat.h"
#include "files/PreviousVersions.h"

namespace rc::test {

// A history named name holding rows rows, the first value of each being first + its row.
inline std::string HistoryBytes(const std::string& name, int rows, int first = 1000) {
  std::vector<HistoryLine> lines(static_cast<size_t>(rows));
  for (int r = 0; r < rows; ++r) {
    lines[static_cast<size_t>(r)].keys = {static_cast<int16_t>(r + 1), 3, 0, 1, 0, 1};
    lines[static_cast<size_t>(r)].cells[0] = std::to_string(first + r);
  }
  return BuildHistoryFileBytes(name, "01-15-2024", lines);
}

// A group file named name with athletes 1..athletes.
inline std::string GroupBytes(const std::string& name, int athletes) {
  AthleteTableType table{};
  for (int a = 1; a <= athletes; ++a) table[static_cast<size_t>(a)] = {std::to_string(a), "Athlete", "", "", "", "", ""};
  std::array<std::string, kTestCount> tests{};
  tests[0] = "40 m";
  return BuildGroupFileBytes(name, "01-15-2024", tests, table);
}

// The file replaced by bytes as a score or a group save replaces it: its
// version kept first.
inline KeptChange Replace(const std::string& path, const std::string& bytes, const LocalDateTime& when) {
  return ChangeKeepingPrevious(path, when, &bytes, [&] { return WriteFileReplacing(path, bytes); });
}

// The file deleted as Delete in a list deletes it: its version kept first.
inline KeptChange Remove(const std::string& path, const LocalDateTime& when) {
  return ChangeKeepingPrevious(path, when, nullptr, [&] { return Files().RemoveFile(path); });
}

}  // namespace rc::test
