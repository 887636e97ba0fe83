// Helpers for the stored-file tests.
#pragma once

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "files/FileIO.h"
#include "support/FullDisk.h"
#include "support/TempFolder.h"

namespace rc::test {

inline std::string Fixture(const std::string& name) {
  return ReadBytes(std::filesystem::path(RC_FIXTURES_DIR) / "files" / name);
}

// The names in a folder, so a test can see that nothing was left behind.
inline std::vector<std::string> FolderNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}


}  // namespace rc::test
