// A working table's tie to the one stored file it holds: the file it was read
// from, or last written to. Every write of the table goes to this file and
// nowhere else; the lists only show it.
#pragma once

#include <string>

namespace rc {

struct FileBinding {
  std::string name;   // bare file name in its data folder; empty: no file
  std::string bytes;  // what the file held when the table and it last agreed
  // Lines of the file the table could not hold (a start list's athlete lines
  // whose number names no row): writing the table back would drop them.
  int leftOutLines = 0;
  bool Bound() const { return !name.empty(); }
  friend bool operator==(const FileBinding&, const FileBinding&) = default;
};

}  // namespace rc
