// Any line: at most fifteen fields, none holding a comma or a blank at either end.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "files/StoredText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto fields = rc::SplitFields(std::string_view(reinterpret_cast<const char*>(data), size));
  static_assert(std::tuple_size_v<decltype(fields)> <= 15);
  for (const std::string& field : fields) {
    if (field.find(',') != std::string::npos) std::abort();
    if (!field.empty() && (field.front() == ' ' || field.back() == ' ')) std::abort();
  }
  return 0;
}
