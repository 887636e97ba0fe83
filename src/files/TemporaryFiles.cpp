#include "files/TemporaryFiles.h"

#include <cstdio>

#include "files/FileIO.h"
#include "files/FileSystem.h"
#include "files/HistoryNames.h"
#include "files/PreviousVersions.h"

namespace rc {
namespace {

constexpr size_t kRandomDigits = 16;
constexpr const char* kTemporaryEnd = ".tmp";

bool IsLowerHexDigit(char ch) { return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f'); }

}  // namespace

std::string TemporaryFileName(const std::string& fileName, uint64_t random) {
  char suffix[32];
  std::snprintf(suffix, sizeof suffix, ".%016llx", static_cast<unsigned long long>(random));
  // Appended piece by piece: g++ 12 warns falsely of overlap on "." + name.
  std::string name(1, '.');
  name += fileName;
  name += suffix;
  name += kTemporaryEnd;
  return name;
}

bool IsTemporaryFileName(const std::string& name) {
  const std::string end = kTemporaryEnd;
  // ".", at least one character of the file's name, ".", the digits, ".tmp".
  if (name.size() < 1 + 1 + 1 + kRandomDigits + end.size() || name[0] != '.') return false;
  if (name.compare(name.size() - end.size(), end.size(), end) != 0) return false;
  const size_t digits = name.size() - end.size() - kRandomDigits;
  if (name[digits - 1] != '.') return false;
  for (size_t i = digits; i < digits + kRandomDigits; ++i) {
    if (!IsLowerHexDigit(name[i])) return false;
  }
  return true;
}

void RemoveLeftoverTemporaryFiles(const std::string& dataFolder) {
  FileSystem& fs = Files();
  for (const std::string& folder : {dataFolder, JoinPath(dataFolder, kPreviousFolder),
                                    JoinPath(dataFolder, kRawUploadFolder)}) {
    if (fs.IsLink(folder) || !fs.IsFolder(folder)) continue;
    for (const std::string& name : fs.FileNamesIn(folder)) {
      if (!IsTemporaryFileName(name)) continue;
      const std::string path = JoinPath(folder, name);
      const auto age = fs.SecondsSinceWritten(path);
      if (age && *age >= kLeftoverTemporaryAgeSeconds && !fs.IsLink(path)) fs.RemoveFile(path);
    }
  }
}

}  // namespace rc
