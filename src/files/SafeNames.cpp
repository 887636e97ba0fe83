#include "files/FileSystem.h"
#include "files/FileUtils.h"

namespace rc {

bool IsSafeFileName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (unsigned char ch : name) {
    if (ch < 0x20 || ch == 0x7F || ch == '/' || ch == '\\' || ch == ':') return false;
  }
  return true;
}

bool IsFile(const std::string& path) {
  return Files().IsFile(path);
}

}  // namespace rc
