#include "files/ShortNames.h"

#include <cstdint>
#include <cstdio>

#include "files/NameCase.h"

namespace rc {
namespace {

constexpr size_t kChecksumLength = 9;  // "~" and eight digits

// FNV-1a, 32 bits: small, and spreads names that differ in one byte.
uint32_t Checksum(const std::string& text) {
  uint32_t hash = 2166136261u;
  for (char ch : FoldedName(text)) {
    hash ^= static_cast<unsigned char>(ch);
    hash *= 16777619u;
  }
  return hash;
}

}  // namespace

std::string ShortenedName(const std::string& text, size_t room) {
  if (text.size() <= room || room <= kChecksumLength) return text;
  char checksum[16];
  std::snprintf(checksum, sizeof checksum, "~%08x", static_cast<unsigned>(Checksum(text)));
  return text.substr(0, room - kChecksumLength) + checksum;
}

}  // namespace rc
