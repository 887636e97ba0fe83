// The little that the link needs from a HID report descriptor: how long an
// output report is and whether reports carry an ID.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace rc {

struct ReportLayout {
  size_t outputReportLength = 0;  // the longest output report plus its report ID byte
  bool numbered = false;          // reports begin with a report ID
};

// Nothing when the descriptor declares no output report or cannot be read.
std::optional<ReportLayout> ReadReportLayout(std::string_view descriptor);

}  // namespace rc
