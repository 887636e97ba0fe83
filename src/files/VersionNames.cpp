#include "files/VersionNames.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

#include "files/NameCase.h"
#include "files/ShortNames.h"

namespace rc {
namespace {

constexpr size_t kStampLength = 20;       // "_2026-12-12_21-40-05"
constexpr size_t kLongestNumber = 18;     // digits of a copy's number, kHighestVersionNumber
constexpr size_t kLongestCounter = 5;     // digits of an earlier release's counter
constexpr size_t kOldLongestCounter = 6;  // "_99999", as earlier releases reserved it

struct SplitName {
  std::string stem, extension;  // extension with its dot, or empty
};

// The extension is what follows the last dot, unless the dot begins the name
// or a "_" follows it (then it is part of the stem, as in a version's name).
SplitName Split(const std::string& name) {
  size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot == 0 || name.find('_', dot) != std::string::npos) return {name, ""};
  return {name.substr(0, dot), name.substr(dot)};
}

// The room for the file's part of a version's name.
size_t PoolRoom(const std::string& extension) {
  const size_t fixed = kStampLength + 2 + kLongestNumber + extension.size();
  return fixed + 32 < kLongestStoredName ? kLongestStoredName - fixed : 32;
}

std::string PoolOf(const SplitName& file) { return ShortenedName(file.stem, PoolRoom(file.extension)); }

// Earlier releases cut the stem short, without a checksum.
size_t OldPoolRoom(const std::string& extension) {
  return kLongestStoredName - kStampLength - kOldLongestCounter - std::min(extension.size(), size_t{8});
}

std::string Stamp(const LocalDateTime& when) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "_%04d-%02d-%02d_%02d-%02d-%02d", when.year % 10000, when.month % 100,
                when.day % 100, when.hour % 100, when.minute % 100, when.second % 100);
  return buffer;
}

bool ParseStamp(const std::string& text, LocalDateTime& when) {
  static const char* const kPattern = "_dddd-dd-dd_dd-dd-dd";
  if (text.size() != kStampLength) return false;
  for (size_t i = 0; i < kStampLength; ++i) {
    const char want = kPattern[i], ch = text[i];
    if (want == 'd' ? !(ch >= '0' && ch <= '9') : ch != want) return false;
  }
  auto number = [&](size_t at, size_t length) { return std::stoi(text.substr(at, length)); };
  when = {number(1, 4), number(6, 2), number(9, 2), number(12, 2), number(15, 2), number(18, 2)};
  return true;
}

// The digits at the end of text after marker, at most max of them; 0 length when there are none
// (or more).
size_t TrailingDigits(const std::string& text, const std::string& marker, size_t max) {
  size_t digits = 0;
  while (digits < text.size() && digits <= max && text[text.size() - 1 - digits] >= '0' &&
         text[text.size() - 1 - digits] <= '9') {
    ++digits;
  }
  if (digits == 0 || digits > max || text.size() < digits + marker.size()) return 0;
  if (text.compare(text.size() - digits - marker.size(), marker.size(), marker) != 0) return 0;
  return digits;
}

}  // namespace

bool VersionName::MadeBefore(const VersionName& other) const {
  auto key = [](const VersionName& v) {
    return std::make_tuple(v.number, v.when.year, v.when.month, v.when.day, v.when.hour, v.when.minute,
                           v.when.second, v.counter);
  };
  return key(*this) < key(other);
}

std::string MakeVersionName(const std::string& fileName, const LocalDateTime& when, uint64_t number) {
  const SplitName file = Split(fileName);
  return PoolOf(file) + Stamp(when) + "_v" + std::to_string(number) + file.extension;
}

std::optional<VersionName> ParseVersionName(const std::string& name) {
  VersionName version;
  const SplitName split = Split(name);
  version.extension = split.extension;
  std::string rest = split.stem;
  if (size_t digits = TrailingDigits(rest, "_v", std::string::npos)) {
    // A number longer than ours was made by hand: an older version, not one
    // the numbering counts from (it would run out of digits, or of uint64_t).
    if (digits <= kLongestNumber) {
      version.number = std::stoull(rest.substr(rest.size() - digits));
      if (version.number == 0) return std::nullopt;
    }
    version.numbered = true;
    rest.resize(rest.size() - digits - 2);
  } else if (size_t counter = TrailingDigits(rest, "_", kLongestCounter);
             counter > 0 && rest.size() >= counter + 1 + kStampLength &&
             ParseStamp(rest.substr(rest.size() - counter - 1 - kStampLength, kStampLength), version.when)) {
    version.counter = std::stoi(rest.substr(rest.size() - counter));
    rest.resize(rest.size() - counter - 1);
  }
  if (rest.size() <= kStampLength || !ParseStamp(rest.substr(rest.size() - kStampLength), version.when)) {
    return std::nullopt;
  }
  version.pool = rest.substr(0, rest.size() - kStampLength);
  return version;
}

bool IsVersionOfFile(const VersionName& version, const std::string& fileName) {
  const SplitName file = Split(fileName);
  if (!SameName(version.extension, file.extension)) return false;
  if (version.numbered) return SameName(version.pool, PoolOf(file));
  return SameName(version.pool, file.stem.substr(0, OldPoolRoom(file.extension)));
}

bool IsOnlyVersionOf(const VersionName& version, const std::string& fileName) {
  if (!IsVersionOfFile(version, fileName)) return false;
  const SplitName file = Split(fileName);
  return version.numbered || file.stem.size() <= OldPoolRoom(file.extension);
}

std::string FileNameOfVersion(const VersionName& version) {
  const bool mayBeShortened = version.numbered ? version.pool.size() == PoolRoom(version.extension)
                                                 : version.pool.size() >= OldPoolRoom(version.extension);
  return mayBeShortened ? std::string() : version.pool + version.extension;
}

uint64_t NextVersionNumber(const std::vector<std::string>& names) {
  uint64_t highest = 0;
  for (const std::string& name : names) {
    if (auto version = ParseVersionName(name)) highest = std::max(highest, version->number);
  }
  return std::min(highest, kHighestVersionNumber - 1) + 1;
}

bool IsVersionOf(const std::string& versionName, const std::string& fileName) {
  auto version = ParseVersionName(versionName);
  return version && IsVersionOfFile(*version, fileName);
}

}  // namespace rc
