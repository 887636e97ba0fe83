// What the window works on: the group's start list and the results table,
// each with the file it holds, and the tables made from them for a screen.
#pragma once

#include <array>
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
  WorkingCopy working;  // shown on the ranking and profile screens
  Season season;        // shown on the season screen; it belongs to no file
};

}  // namespace rc
