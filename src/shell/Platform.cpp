#include "base/Platform.h"

#include <cstdio>

namespace rc {

std::string FormatDate(const LocalDateTime& when) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02d-%02d-%04d", when.month % 100, when.day % 100, when.year % 10000);
  return buffer;
}

}  // namespace rc
