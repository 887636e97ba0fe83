#include <cstdio>

#include "base/Platform.h"

namespace rc {

std::string FormatDate(const LocalDateTime& when) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02d-%02d-%04d", when.month % 100, when.day % 100, when.year % 10000);
  return buffer;
}

std::string IsoDate(const LocalDateTime& when) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", when.year % 10000, when.month % 100, when.day % 100);
  return buffer;
}

}  // namespace rc
