// An upload the timer completed, from the tick that decoded it until the
// window shows it: stored at once, shown once no event runs and no box is open.
#pragma once

#include <string>
#include <vector>

#include "base/Tables.h"

namespace rc {

struct ArrivedUpload {
  ResultsTable table;     // the decoded rows, in a table of its own
  bool empty = false;     // an empty memory: no history is stored of it
  std::string raw;        // the bytes as received
  bool requested = false;  // Get Memory asked for it
  std::string group;      // the group file it belongs to; empty: none was chosen
  std::string sameAs;     // a stored history of the group's with these bytes: asked about first
  std::string storedAs;   // the history it was stored as; empty: none
  std::string storedBytes;
  std::vector<std::string> messages;  // what storing it had to say, shown with it
};

}  // namespace rc
