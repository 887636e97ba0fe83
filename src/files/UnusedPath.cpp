#include "files/UnusedPath.h"

#include "files/FileIO.h"
#include "files/FileSystem.h"

namespace rc {

std::string UnusedPath(const std::string& folder, const std::string& stem, const std::string& extension) {
  std::string path = JoinPath(folder, stem + extension);
  for (int n = 2; Files().Exists(path); ++n) path = JoinPath(folder, stem + "_" + std::to_string(n) + extension);
  return path;
}

}  // namespace rc
