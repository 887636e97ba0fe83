// A fresh temporary folder for a test, and plain file helpers for checking
// what the program left on disk.
#pragma once

#include <filesystem>
#include <string>

namespace rc::test {

// The separator the platform joins paths with, spelled out here so that a test
// checks the paths the program builds without borrowing its code; and whether
// two names differing only in case are two files (Windows takes them for one).
#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
inline constexpr bool kNamesDifferByCase = false;
#else
inline constexpr char kPathSeparator = '/';
inline constexpr bool kNamesDifferByCase = true;
#endif
inline std::string PathIn(const std::string& folder, const std::string& name) {
  return folder + kPathSeparator + name;
}

// A temporary folder removed again at the end of the test.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);

}  // namespace rc::test
