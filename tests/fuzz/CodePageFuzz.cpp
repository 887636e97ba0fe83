// Any bytes, read in each code page: valid UTF-8 comes out; bytes that all
// stand for characters go out again the same (in 932, as pairs reading the
// same); splitting at commas and backslashes keeps every byte and never starts
// a piece on a trail byte.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/CodePages.h"
#include "base/TextWidth.h"
#include "base/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

void CheckSplit(std::string_view bytes, int page, char separator) {
  std::string joined;
  std::size_t at = 0;
  for (std::string_view piece : rc::SplitAtByte(bytes, page, separator)) {
    if (!rc::IsCharacterStart(bytes, page, at)) std::abort();
    if (at > 0) joined.push_back(separator);
    joined.append(piece);
    at += piece.size() + 1;
  }
  if (joined != bytes) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (int page : {1250, 1251, 1252, 1253, 1254, 932}) {
    bool unmapped = false;
    const std::string text = rc::DecodeCodePage(bytes, page, &unmapped);
    if (!rc::IsValidUtf8(text)) std::abort();
    if (!unmapped) {
      const auto again = rc::EncodeCodePage(text, page);
      if (!again || (page == 932 ? rc::DecodeCodePage(*again, page) != text : *again != bytes)) std::abort();
    }
    CheckSplit(bytes, page, ',');
    CheckSplit(bytes, page, '\\');
    const std::size_t columns = size % 23;
    const std::string cut = rc::CutToWidth(text, columns);
    if (rc::DisplayWidth(cut) > columns || !rc::IsValidUtf8(cut)) std::abort();
  }
  return 0;
}
