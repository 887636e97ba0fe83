#include "files/NameCase.h"

#include <algorithm>

#include "files/FileSystem.h"

namespace rc {

unsigned char UpperCp1252(unsigned char ch) {
  if (ch >= 'a' && ch <= 'z') return static_cast<unsigned char>(ch - 32);
  if (ch >= 0xE0 && ch <= 0xFE && ch != 0xF7) return static_cast<unsigned char>(ch - 32);
  switch (ch) {
    case 0x9A: return 0x8A;  // š
    case 0x9C: return 0x8C;  // œ
    case 0x9E: return 0x8E;  // ž
    case 0xFF: return 0x9F;  // ÿ
    default: return ch;
  }
}

std::string FoldedName(std::string_view name) {
  std::string folded(name);
  for (char& ch : folded) ch = static_cast<char>(UpperCp1252(static_cast<unsigned char>(ch)));
  return folded;
}

bool NameContinuesWith(std::string_view name, size_t pos, std::string_view part) {
  if (pos > name.size() || name.size() - pos < part.size()) return false;
  const std::string_view here = name.substr(pos, part.size());
  if (!Files().IgnoresCase()) return here == part;
  return std::equal(here.begin(), here.end(), part.begin(), [](char a, char b) {
    return UpperCp1252(static_cast<unsigned char>(a)) == UpperCp1252(static_cast<unsigned char>(b));
  });
}

bool SameName(std::string_view a, std::string_view b) { return a.size() == b.size() && NameContinuesWith(a, 0, b); }

}  // namespace rc
