#include <cstdio>

#include "shell/Form1.h"

namespace rc {

std::string Form1::DatedFileStem(const LocalDateTime& when) const {
  std::string group = GroupFileName.size() >= 4 ? GroupFileName.substr(0, GroupFileName.size() - 4) : "";
  if (group.empty()) group = "NoGroup";
  char hour[8], minutes[8];
  const char* suffix = "AM";
  if (when.hour > 11) {
    std::snprintf(hour, sizeof hour, "%d", when.hour - 12);
    suffix = "PM";
  } else {
    std::snprintf(hour, sizeof hour, "%02d", when.hour);
  }
  std::snprintf(minutes, sizeof minutes, "%02d", when.minute);
  return group + "_" + FormatDate(when) + "_" + hour + "_" + minutes + "_" + suffix + "_";
}

}  // namespace rc
