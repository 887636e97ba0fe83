// Everything under a program folder, so a test can see that a fault changed
// no byte and left nothing behind (temporary files and new folders included).
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "support/TempFolder.h"

namespace rc::test {

// Relative path -> bytes; a folder is listed as "name/" with no bytes.
inline std::map<std::string, std::string> DiskState(const std::filesystem::path& folder) {
  std::map<std::string, std::string> state;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    std::string name = std::filesystem::relative(entry.path(), folder).generic_string();
    if (entry.is_directory()) {
      state[name + "/"] = "";
    } else {
      state[name] = ReadBytes(entry.path());
    }
  }
  return state;
}

// The names in a state, for a readable failure message.
inline std::string Names(const std::map<std::string, std::string>& state) {
  std::string names;
  for (const auto& [name, bytes] : state) names += name + " ";
  return names;
}

}  // namespace rc::test
