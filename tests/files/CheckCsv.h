// Reading the CSV files the program wrote back with an independent reader:
// Python's csv module (tests/files/check_csv.py), which holds what each file
// must give, cell by cell. POSIX only: it runs the host's python3.
#pragma once

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace rc::test {

// Runs the reader over the files named in folder: its exit status and its report.
inline std::pair<int, std::string> CheckCsvFiles(const std::filesystem::path& folder,
                                                 const std::vector<std::string>& names) {
  const std::filesystem::path script = std::filesystem::path(RC_FIXTURES_DIR) / ".." / "files" / "check_csv.py";
  std::string command = "python3 '" + script.string() + "' '" + folder.string() + "'";
  for (const std::string& name : names) command += " '" + name + "'";
  command += " 2>&1";
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {-1, "python3 could not be started"};
  std::array<char, 512> buffer;
  while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) output += buffer.data();
  return {pclose(pipe), output};
}

}  // namespace rc::test
