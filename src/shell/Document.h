// What the window works on: the group's start list and the results table,
// each with the file it holds, and the tables made from them for a screen.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "base/Tables.h"
#include "shell/FileBinding.h"
#include "views/SeasonRows.h"

namespace rc {

struct StartList {
  AthleteTableType athletes{};
  std::array<std::string, kTestCount> testNames{};
};

// A ranking or a profile: rows chosen from the results table, and what was
// asked for (the test ID ranked, the athlete listed).
struct WorkingCopy {
  ResultsTable table;
  double key = 0;
};

struct Document {
  // The chosen group's file name ("Team.txt"); empty while none is chosen or
  // "New Group" is.
  std::string group;
  StartList startList;
  FileBinding groupFile;
  ResultsTable results;
  FileBinding resultsFile;
  // A bound history of another group than the chosen one is shown with that
  // group's names: its file name and start list, read once the history is
  // shown (none when the file is gone). Nothing while the history is the
  // chosen group's, or not yet read; it goes whenever the binding changes.
  struct HistoryGroup {
    std::string file;
    StartList names;
  };
  std::optional<HistoryGroup> historyGroup;
  WorkingCopy working;  // shown on the ranking and profile screens
  Season season;        // shown on the season screen; it belongs to no file
};

}  // namespace rc
