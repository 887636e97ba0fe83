#include <cstdio>

#include "base/Platform.h"

namespace rc {

std::string FormatDate(const LocalDateTime& when) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02d-%02d-%04d", when.month % 100, when.day % 100, when.year % 10000);
  return buffer;
}

double DayNumber(const LocalDateTime& when) {
  // The civil-to-days count of the proleptic Gregorian calendar, in eras of 400 years.
  const long long y = when.year - (when.month <= 2 ? 1 : 0);
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yearOfEra = y - era * 400;
  const long long dayOfYear = (153LL * (when.month + (when.month > 2 ? -3 : 9)) + 2) / 5 + when.day - 1;
  const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  const long long days = era * 146097 + dayOfEra - 719468;
  return static_cast<double>(days) + (when.hour * 3600 + when.minute * 60 + when.second) / 86400.0;
}

}  // namespace rc
