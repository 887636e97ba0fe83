// Any bytes as a stored start list: read without a crash; every athlete read
// names a row 0..199 and every line left out is named by its place in the file.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/GroupFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const rc::GroupFileContents contents =
      rc::ParseGroupFile(std::string_view(reinterpret_cast<const char*>(data), size));
  for (const auto& athlete : contents.athletes) {
    if (athlete.row < 0 || athlete.row >= rc::kAthleteRows) std::abort();
  }
  if (contents.testNames.size() > static_cast<size_t>(rc::kTestCount)) std::abort();
  for (const auto& line : contents.leftOut) {
    if (line.lineNumber < 1 || line.text.size() > size) std::abort();
  }
  if (!contents.hasStart && (!contents.athletes.empty() || !contents.testNames.empty())) std::abort();
  return 0;
}
