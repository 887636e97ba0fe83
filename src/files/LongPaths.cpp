#include "files/LongPaths.h"

#include <vector>

namespace rc {
namespace {

bool IsSlash(char ch) { return ch == '\\' || ch == '/'; }

bool IsLetter(char ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'); }

// The parts of path from pos on, with "." dropped and ".." taking the part
// before it away (never more than the parts from `kept` on).
std::vector<std::string> Parts(const std::string& path, size_t pos, size_t kept = 0) {
  std::vector<std::string> parts;
  size_t begin = pos;
  for (size_t i = pos; i <= path.size(); ++i) {
    if (i < path.size() && !IsSlash(path[i])) continue;
    const std::string part = path.substr(begin, i - begin);
    begin = i + 1;
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (parts.size() > kept) parts.pop_back();
      continue;
    }
    parts.push_back(part);
  }
  return parts;
}

// The parts after text, one "\" between each two.
std::string Joined(std::string text, const std::vector<std::string>& parts) {
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) text += '\\';
    text += parts[i];
  }
  return text;
}

}  // namespace

std::string LongPathForm(const std::string& path) {
  if (path.size() >= 3 && IsLetter(path[0]) && path[1] == ':' && IsSlash(path[2])) {
    return Joined(std::string("\\\\?\\") + path[0] + ":\\", Parts(path, 3));
  }
  const bool twoSlashes = path.size() >= 2 && IsSlash(path[0]) && IsSlash(path[1]);
  const bool ownForm = twoSlashes && path.size() >= 3 && (path[2] == '?' || path[2] == '.') &&
                       (path.size() == 3 || IsSlash(path[3]));
  if (!twoSlashes || ownForm) return path;  // relative, on the current drive, or a form of its own already
  // A network path: the server and the share stay, whatever ".." follows.
  const std::vector<std::string> parts = Parts(path, 2, 2);
  if (parts.size() < 2) return path;
  return Joined("\\\\?\\UNC\\", parts);
}

}  // namespace rc
