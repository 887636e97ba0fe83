// The bytes of the two stored files as the window's tables make them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Tables.h"
#include "files/GroupFormat.h"
#include "shell/Document.h"

namespace rc {

// The results table as the history file `name` holds it: rows 1..count,
// whichever table is on screen. A history holds numbers only: no athlete's
// or test's name goes into it.
std::string HistoryBytesOf(const std::string& name, const std::string& date, const ResultsTable& table);

// The results history an upload's bytes make, stored as `name` on `date`
// (mm-dd-yyyy): its rows decoded into an empty table (UploadTable) and
// nothing else, whatever is shown or picked while it arrives. The program
// stores exactly this, and tools/decode-raw writes it of a raw copy. None
// when the bytes hold no complete upload, or one with no results (an empty
// memory): no history is stored of those.
std::optional<std::string> HistoryOfUpload(std::string_view raw, const std::string& name, const std::string& date);

// HistoryOfUpload of a raw copy as the program keeps it (TimerData/Raw/<stem>.bin):
// named as the history stored with it, dated by the date in that name, as
// decode-raw decodes it by default.
std::optional<std::string> HistoryOfRawCopy(const std::string& rawPath, std::string_view raw);

// Lines for a message box, one a line: the first `most` of them, then a line
// with how many more there are and `moreText`.
std::string MessageLines(const std::vector<std::string>& lines, size_t most, const std::string& moreText);

// What the coach is told of the lines of a start list that could not be read.
std::string LeftOutLinesMessage(const std::string& name, const GroupFileContents& contents);

}  // namespace rc
