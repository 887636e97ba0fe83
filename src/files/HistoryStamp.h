// When a results history was stored, read from the name the program gave it:
// group, "_", mm-dd-yyyy, "_", hour, "_", minutes, "_", AM or PM, "_", an
// optional counter of a second upload in the same minute, ".txt".
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "base/Platform.h"

namespace rc {

struct HistoryStamp {
  LocalDateTime when;  // seconds are not in the name: 0
  int counter = 1;     // "_2" stored after the first of its minute is 2; none is 1

  // Oldest first: date, time of day on the 24-hour clock, then the counter.
  friend bool operator<(const HistoryStamp& a, const HistoryStamp& b) {
    auto key = [](const HistoryStamp& s) {
      return std::tie(s.when.year, s.when.month, s.when.day, s.when.hour, s.when.minute, s.counter);
    };
    return key(a) < key(b);
  }
};

// The stamp of a name the program makes for the group's histories; nothing
// for any other name. The group's part is compared as the file system
// compares names (files/NameCase.h). From noon on the name's hour is a plain number less 12
// ("0_30_PM" is 12:30), before noon it keeps two digits ("00_15_AM" is 0:15).
std::optional<HistoryStamp> ParseHistoryStamp(const std::string& name, const std::string& groupBase);

// The date (mm-dd-yyyy) in a name the program makes for a history of any
// group, read from its stamp (a group's name may itself hold a date);
// "01-01-2000" for another name.
std::string DateInHistoryName(const std::string& name);

}  // namespace rc
