// Decodes a raw copy of an upload (TimerData/Raw/<history>.bin) through the
// program's own decoder and writes the results history it makes, byte for
// byte as the program stores it, to standard output: what support compares
// with the stored history when a coach reports a wrong row.
//
//   decode-raw FILE.bin [--name HISTORY.txt] [--date mm-dd-yyyy]
//
// The history's name defaults to the raw copy's with ".txt"; the date on its
// second line to the date in that name.
#include <cstdio>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif
#include <iostream>
#include <optional>
#include <regex>
#include <span>
#include <string>

#include "decode/MemoryDecoder.h"
#include "files/FileIO.h"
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
  if (!name) {
    std::string file = path->substr(path->find_last_of("/\\") == std::string::npos ? 0 : path->find_last_of("/\\") + 1);
    if (file.size() > 4 && file.compare(file.size() - 4, 4, ".bin") == 0) file.erase(file.size() - 4);
    name = file + ".txt";
  }
  if (!date) {
    std::smatch found;
    static const std::regex stamp("_(\\d\\d-\\d\\d-\\d\\d\\d\\d)_");
    date = std::regex_search(*name, found, stamp) ? found[1].str() : "01-01-2000";
  }
  const auto* data = reinterpret_cast<const uint8_t*>(bytes->data());
  const rc::DecodedUpload upload = rc::DecodeUpload(std::span<const uint8_t>(data, bytes->size()));
  if (!upload.complete) {
    std::cerr << "decode-raw: " << *path << " holds no complete upload (no end marker, or no start header)\n";
    return 1;
  }
  rc::ResultsTable table;
  rc::ApplyUpload(upload, table);
  const std::string history = rc::HistoryBytesOf(*name, *date, table, rc::StartList{});
#ifdef _WIN32
  _setmode(_fileno(stdout), _O_BINARY);  // the history's CR LF as they are, not doubled
#endif
  std::fwrite(history.data(), 1, history.size(), stdout);
  return 0;
}
