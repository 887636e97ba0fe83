#include "shell/ListEntries.h"

#include <algorithm>

namespace rc {

size_t EntriesKept(const std::vector<std::string>& shown, const std::vector<std::string>& wanted) {
  if (shown.size() > wanted.size()) return 0;
  return std::equal(shown.begin(), shown.end(), wanted.begin()) ? shown.size() : 0;
}

}  // namespace rc
