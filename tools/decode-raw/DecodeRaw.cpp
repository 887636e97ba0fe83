// Decodes a raw copy of an upload (TimerData/Raw/<history>.bin) through the
// program's own path from bytes to history (HistoryOfUpload) and writes the
// results history it makes, byte for byte as the program stores it, to
// standard output: what support compares with the stored history when a
// coach reports a wrong row.
//
//   decode-raw FILE.bin [--name HISTORY.txt] [--date mm-dd-yyyy]
//
// The history's name defaults to the raw copy's with ".txt"; the date on its
// second line to the date in that name. A history holds no names of athletes
// or tests, so no group file is needed. Of an empty memory the program
// stores no history: nothing is written, and standard error says so.
#include <cstdio>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif
#include <iostream>
#include <optional>
#include <span>
#include <string>

#include "decode/MemoryDecoder.h"
#include "files/FileIO.h"
#include "files/HistoryNames.h"
#include "files/HistoryStamp.h"
#include "shell/StoredFiles.h"

namespace {

int Usage() {
  std::cerr << "usage: decode-raw FILE.bin [--name HISTORY.txt] [--date mm-dd-yyyy]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<std::string> path, name, date;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--name" || arg == "--date") && i + 1 < argc) {
      (arg == "--name" ? name : date) = argv[++i];
    } else if (!arg.empty() && arg[0] != '-' && !path) {
      path = arg;
    } else {
      return Usage();
    }
  }
  if (!path) return Usage();
  const auto bytes = rc::ReadWholeFile(*path);
  if (!bytes) {
    std::cerr << "decode-raw: cannot read " << *path << "\n";
    return 1;
  }
  if (!name) name = rc::HistoryNameOfRawCopy(*path);
  if (!date) date = rc::DateInHistoryName(*name);
  const std::optional<std::string> history = rc::HistoryOfUpload(*bytes, *name, *date);
  if (!history) {
    const auto* data = reinterpret_cast<const uint8_t*>(bytes->data());
    if (!rc::DecodeUpload(std::span<const uint8_t>(data, bytes->size())).complete) {
      std::cerr << "decode-raw: " << *path << " holds no complete upload (no end marker, or no start header)\n";
      return 1;
    }
    std::cerr << "decode-raw: " << *path << " holds an empty memory: the program stores no history of it\n";
    return 0;
  }
#ifdef _WIN32
  _setmode(_fileno(stdout), _O_BINARY);  // the history's CR LF as they are, not doubled
#endif
  std::fwrite(history->data(), 1, history->size(), stdout);
  return 0;
}
