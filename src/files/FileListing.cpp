#include <algorithm>

#include "files/FileSystem.h"
#include "files/FileUtils.h"

namespace rc {
namespace {

// Upper case in Windows-1252, the letters with accents included, so that
// names sort as on Windows.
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

bool EndsWithTxt(const std::string& name) {
  static const std::string kExtension = ".TXT";
  if (name.size() < kExtension.size()) return false;
  return std::equal(kExtension.begin(), kExtension.end(), name.end() - 4,
                    [](char wanted, char ch) { return UpperCp1252(static_cast<unsigned char>(ch)) == wanted; });
}

bool ListedBefore(const std::string& a, const std::string& b) {
  auto upper = [](char ch) { return UpperCp1252(static_cast<unsigned char>(ch)); };
  auto pa = std::mismatch(a.begin(), a.end(), b.begin(), b.end(),
                          [&](char x, char y) { return upper(x) == upper(y); });
  if (pa.first != a.end() && pa.second != b.end()) return upper(*pa.first) < upper(*pa.second);
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

}  // namespace

std::vector<std::string> ListTextFiles(const std::string& folder, const std::string& prefix) {
  std::vector<std::string> names;
  for (std::string& name : Files().FileNamesIn(folder)) {
    if (name.size() >= prefix.size() + 4 && name.compare(0, prefix.size(), prefix) == 0 && EndsWithTxt(name)) {
      names.push_back(std::move(name));
    }
  }
  std::sort(names.begin(), names.end(), ListedBefore);
  if (names.empty()) names.emplace_back();
  return names;
}

}  // namespace rc
