// Every results history of one group, read from the disk for a look across
// them; nothing here binds or writes a file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "files/HistoryFormat.h"
#include "files/HistoryStamp.h"

namespace rc {

struct ReadHistory {
  std::string name;  // file name in TimerData
  HistoryStamp stamp;
  std::vector<HistoryRow> rows;
};

struct GroupHistories {
  std::vector<ReadHistory> read;        // oldest first
  std::vector<std::string> unreadable;  // names of histories that could not be read whole, in list order
};

// The files in timerDataPath named as the group's histories are, each read
// whole; a file that cannot be read whole (or has no "START" line) is only
// named, since a part of it would show a season that never was.
GroupHistories ReadGroupHistories(const std::string& timerDataPath, const std::string& groupBase);

// The group's history whose upload was received as exactly these bytes: a
// raw copy in TimerData/Raw with these bytes whose history is still stored.
// The first one stored when there are several; empty when there is none.
std::string HistoryOfSameUpload(const std::string& timerDataPath, const std::string& groupBase,
                                std::string_view uploadBytes);

}  // namespace rc
