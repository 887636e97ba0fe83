// Any bytes as a stored results history: read without a crash and with no
// more rows than the table holds.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/HistoryFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const rc::HistoryFileContents contents =
      rc::ParseHistoryFile(std::string_view(reinterpret_cast<const char*>(data), size));
  if (contents.rows.size() > static_cast<size_t>(rc::kMaxResultRows)) std::abort();
  if (!contents.hasStart && !contents.rows.empty()) std::abort();
  return 0;
}
