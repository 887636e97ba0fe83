/*
 * Lists the text files of a folder that a prefix picks, in the case-blind order Windows lists
 * them. Names from the file system are kept when they begin with the prefix and end in ".txt",
 * then sorted with ListedBefore.
 */
#include <algorithm>

#include "files/FileSystem.h"
#include "files/FileUtils.h"
#include "files/NameCase.h"

namespace rc {
namespace {

bool EndsWithTxt(const std::string& name) {
  static const std::string kExtension = ".TXT";
  if (name.size() < kExtension.size()) return false;
  // Compares the last four bytes, upper-cased as Windows-1252, with ".TXT"; the size check above
  // keeps name.end() - 4 in range.
  return std::equal(kExtension.begin(), kExtension.end(), name.end() - 4,
                    [](char wanted, char ch) { return UpperCp1252(static_cast<unsigned char>(ch)) == wanted; });
}

bool ListedBefore(const std::string& a, const std::string& b) {
  auto upper = [](char ch) { return UpperCp1252(static_cast<unsigned char>(ch)); };
  auto pa = std::mismatch(a.begin(), a.end(), b.begin(), b.end(),
                          [&](char x, char y) { return upper(x) == upper(y); });
  // The first byte pair that differs even when upper-cased decides. Otherwise one name is a
  // case-blind prefix of the other and the shorter comes first; names equal but for case fall back
  // to byte order, so "AB.txt" precedes "ab.txt".
  if (pa.first != a.end() && pa.second != b.end()) return upper(*pa.first) < upper(*pa.second);
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

}  // namespace

std::vector<std::string> ListTextFiles(const std::string& folder, const std::string& prefix) {
  std::vector<std::string> names;
  for (std::string& name : Files().FileNamesIn(folder)) {
    // The length check keeps the prefix and ".txt" from overlapping: with prefix "a.t", the name
    // "a.txt" (5 bytes, fewer than 7) is left out.
    if (name.size() >= prefix.size() + 4 && NameContinuesWith(name, 0, prefix) && EndsWithTxt(name)) {
      names.push_back(std::move(name));
    }
  }
  std::sort(names.begin(), names.end(), ListedBefore);
  if (names.empty()) names.emplace_back();
  return names;
}

}  // namespace rc
