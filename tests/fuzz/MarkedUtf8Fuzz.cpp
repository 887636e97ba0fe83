// Any bytes, read as a UTF-8 file that may begin with a byte-order mark:
// validation and repair agree, repaired text is valid and as wide, valid text
// is left alone, and whatever a code page can hold of it comes back from it.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/CodePages.h"
#include "base/TextWidth.h"
#include "base/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (rc::HasUtf8Mark(bytes)) bytes.remove_prefix(rc::kUtf8Mark.size());
  bool replaced = false;
  const std::string text = rc::RepairUtf8(bytes, &replaced);
  if (!rc::IsValidUtf8(text)) std::abort();
  if (replaced != (rc::FirstInvalidUtf8(bytes) != std::string_view::npos)) std::abort();
  if (!replaced && text != bytes) std::abort();
  if (rc::DisplayWidth(text) != rc::DisplayWidth(bytes)) std::abort();
  for (int page : {1250, 1251, 1252, 1253, 1254, 932}) {
    const auto encoded = rc::EncodeCodePage(text, page);
    if (encoded.has_value() == rc::FirstUnencodable(text, page).has_value()) std::abort();
    if (encoded && rc::DecodeCodePage(*encoded, page) != text) std::abort();
  }
  const std::size_t columns = size % 31;
  const std::string cut = rc::CutToWidth(text, columns);
  if (rc::DisplayWidth(cut) > columns || !rc::IsValidUtf8(cut)) std::abort();
  return 0;
}
