// A working table's tie to the one stored file it holds exactly: the file it
// was read from whole, or last written to. Every write of the table goes to
// this file and nowhere else; the lists only show it.
#pragma once

#include <string>

namespace rc {

struct FileBinding {
  std::string name;   // bare file name in its data folder; empty: no file
  std::string bytes;  // what the file held when the table and it last agreed
  bool Bound() const { return !name.empty(); }
};

}  // namespace rc
