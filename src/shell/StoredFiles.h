// The bytes of the two stored files as the window's tables make them.
#pragma once

#include <string>
#include <vector>

#include "base/Tables.h"
#include "files/GroupFormat.h"
#include "shell/Document.h"

namespace rc {

// The results table as the history file `name` holds it: rows 1..count,
// whichever table is on screen.
std::string HistoryBytesOf(const std::string& name, const std::string& date, const ResultsTable& table,
                           const StartList& list);

// Lines for a message box, one a line: the first `most` of them, then a line
// with how many more there are and `moreText`.
std::string MessageLines(const std::vector<std::string>& lines, size_t most, const std::string& moreText);

// What the coach is told of the lines of a start list that could not be read.
std::string LeftOutLinesMessage(const std::string& name, const GroupFileContents& contents);

}  // namespace rc
