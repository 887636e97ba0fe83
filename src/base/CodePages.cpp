#include "base/CodePages.h"

#include <algorithm>
#include <stdexcept>

#include "base/CodePageTables.h"
#include "base/Utf8.h"

namespace rc {
namespace {

struct Page {
  int number;
  const char16_t* single;  // by byte; a 932 lead byte reads kNoCharacter
  const tables::CodeUnit* encode;
  std::size_t encodeSize;
};

const Page& PageFor(int codePage) {
  static const Page pages[] = {
      {1250, tables::kDecode1250, tables::kEncode1250, tables::kEncode1250Size},
      {1251, tables::kDecode1251, tables::kEncode1251, tables::kEncode1251Size},
      {1252, tables::kDecode1252, tables::kEncode1252, tables::kEncode1252Size},
      {1253, tables::kDecode1253, tables::kEncode1253, tables::kEncode1253Size},
      {1254, tables::kDecode1254, tables::kEncode1254, tables::kEncode1254Size},
      {932, tables::kDecode932Single, tables::kEncode932, tables::kEncode932Size},
  };
  for (const Page& page : pages) {
    if (page.number == codePage) return page;
  }
  throw std::invalid_argument("code page " + std::to_string(codePage) + " is not supported");
}

bool IsLead932(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
bool IsTrail932(unsigned char b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC); }
// Row of kDecode932Double for a lead byte.
std::size_t Row932(unsigned char lead) { return lead <= 0x9F ? lead - 0x81 : lead - 0xE0 + (0x9F - 0x81 + 1); }

std::size_t LengthAt(std::string_view bytes, bool doubleByte, std::size_t at) {
  if (doubleByte && at + 1 < bytes.size() && IsLead932(static_cast<unsigned char>(bytes[at])) &&
      IsTrail932(static_cast<unsigned char>(bytes[at + 1]))) {
    return 2;
  }
  return 1;
}

// The bytes for one character, or -1: a value below 0x100 is one byte, else lead * 256 + trail.
int BytesFor(const Page& page, char32_t character) {
  if (character < 0x80) return static_cast<int>(character);
  const tables::CodeUnit* end = page.encode + page.encodeSize;
  const tables::CodeUnit* found = std::lower_bound(
      page.encode, end, character, [](const tables::CodeUnit& unit, char32_t c) { return unit.character < c; });
  return found != end && found->character == character ? found->bytes : -1;
}

}  // namespace

bool IsSupportedCodePage(int codePage) {
  for (int page : {1250, 1251, 1252, 1253, 1254, 932}) {
    if (page == codePage) return true;
  }
  return false;
}

std::string DecodeCodePage(std::string_view bytes, int codePage, bool* unmapped) {
  const Page& page = PageFor(codePage);
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 2);
  bool any = false;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t length = LengthAt(bytes, codePage == 932, at);
    const auto lead = static_cast<unsigned char>(bytes[at]);
    char16_t character = page.single[lead];
    if (length == 2) character = tables::kDecode932Double[Row932(lead)][static_cast<unsigned char>(bytes[at + 1])];
    if (character == tables::kNoCharacter) {
      any = true;
      AppendUtf8(out, kReplacementCharacter);
    } else {
      AppendUtf8(out, character);
    }
    at += length;
  }
  if (unmapped != nullptr) *unmapped = any;
  return out;
}

std::optional<std::string> EncodeCodePage(std::string_view utf8, int codePage) {
  const Page& page = PageFor(codePage);
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const Utf8Step step = NextUtf8(utf8, at);
    const int bytes = step.valid ? BytesFor(page, step.character) : -1;
    if (bytes < 0) return std::nullopt;
    if (bytes >= 0x100) out.push_back(static_cast<char>(bytes >> 8));
    out.push_back(static_cast<char>(bytes & 0xFF));
    at += step.length;
  }
  return out;
}

std::optional<Unencodable> FirstUnencodable(std::string_view utf8, int codePage) {
  const Page& page = PageFor(codePage);
  for (std::size_t at = 0; at < utf8.size();) {
    const Utf8Step step = NextUtf8(utf8, at);
    if (!step.valid || BytesFor(page, step.character) < 0) {
      std::string character;
      AppendUtf8(character, step.character);
      return Unencodable{at, character};
    }
    at += step.length;
  }
  return std::nullopt;
}

std::size_t CharacterLength(std::string_view bytes, int codePage, std::size_t at) {
  PageFor(codePage);
  return LengthAt(bytes, codePage == 932, at);
}

bool IsCharacterStart(std::string_view bytes, int codePage, std::size_t at) {
  PageFor(codePage);
  if (codePage != 932 || at >= bytes.size()) return true;
  std::size_t start = 0;
  while (start < at) start += LengthAt(bytes, true, start);
  return start == at;
}

std::size_t FindByte(std::string_view bytes, int codePage, char byte, std::size_t from) {
  PageFor(codePage);
  const bool doubleByte = codePage == 932;
  // A pair may straddle `from`: walk from the start so as never to land on a trail byte.
  for (std::size_t at = 0; at < bytes.size(); at += LengthAt(bytes, doubleByte, at)) {
    if (at >= from && bytes[at] == byte && LengthAt(bytes, doubleByte, at) == 1) return at;
  }
  return std::string_view::npos;
}

std::vector<std::string_view> SplitAtByte(std::string_view bytes, int codePage, char byte) {
  PageFor(codePage);
  const bool doubleByte = codePage == 932;
  std::vector<std::string_view> pieces;
  std::size_t begin = 0;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t length = LengthAt(bytes, doubleByte, at);
    if (length == 1 && bytes[at] == byte) {
      pieces.push_back(bytes.substr(begin, at - begin));
      begin = at + 1;
    }
    at += length;
  }
  pieces.push_back(bytes.substr(begin));
  return pieces;
}

}  // namespace rc
