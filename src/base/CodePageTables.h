// The code pages' tables, generated at build time by tools/make-text-tables
// from Python's codecs; only CodePages.cpp reads them.
#pragma once

#include <cstddef>

namespace rc::tables {

// 0xFFFF: no character for this byte (or byte pair).
inline constexpr char16_t kNoCharacter = 0xFFFF;

// One character and the byte, or the lead and trail byte (lead * 256 + trail),
// that stands for it. Sorted by character.
struct CodeUnit {
  char16_t character;
  unsigned short bytes;
};

extern const char16_t kDecode1250[256], kDecode1251[256], kDecode1252[256], kDecode1253[256], kDecode1254[256];
extern const CodeUnit kEncode1250[], kEncode1251[], kEncode1252[], kEncode1253[], kEncode1254[];
extern const std::size_t kEncode1250Size, kEncode1251Size, kEncode1252Size, kEncode1253Size, kEncode1254Size;

// Bytes that are a character alone; a lead byte reads kNoCharacter here.
extern const char16_t kDecode932Single[256];
extern const char16_t kDecode932Double[60][256];
extern const CodeUnit kEncode932[];
extern const std::size_t kEncode932Size;

}  // namespace rc::tables
