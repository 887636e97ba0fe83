#include "files/UnusedPath.h"

#include "files/FileIO.h"
#include "files/FileSystem.h"
#include "files/ShortNames.h"

namespace rc {
namespace {

constexpr size_t kLongestCounter = 6;  // "_99999"

}  // namespace

std::string UnusedPath(const std::string& folder, const std::string& stem, const std::string& extension) {
  // A long stem is shortened once, the same way for every counter, so that
  // the second file of a name fits as well as the first.
  const size_t room = kLongestStoredName - kLongestCounter - extension.size();
  const std::string shortStem = ShortenedName(stem, room);
  std::string path = JoinPath(folder, shortStem + extension);
  for (int n = 2; Files().Exists(path); ++n) path = JoinPath(folder, shortStem + "_" + std::to_string(n) + extension);
  return path;
}

}  // namespace rc
