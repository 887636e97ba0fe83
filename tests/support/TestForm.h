// A Form1 over fake platform pieces in a fresh temporary program folder.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "shell/Form1.h"
#include "support/Fakes.h"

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

// File helpers for checking what the program left on disk.
std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);

// The results table stored as TimerData/name and bound to it, as a history
// pick or a stored upload leaves it. false when it could not be written.
bool StoreResultsAs(Form1& form, const std::string& name);
// The start list stored as UserData/groupFileName and bound to it.
bool StoreGroupAs(Form1& form, const std::string& groupFileName);

class TestForm {
 public:
  // hid defaults to a machine with no timer attached.
  explicit TestForm(HidPlatform* hid = nullptr);
  ~TestForm();

  // Runs the start-up sequence in the temporary program folder.
  Form1& Load();
  Form1& form() { return *form_; }
  Form1* operator->() { return form_.get(); }

  TempFolder folder;
  FakeDialogs dialogs;
  FakeClock clock;
  FakeMetrics metrics;
  FakePrinter printer;
  NoDevices noDevices;
  bool ended = false;

 private:
  std::unique_ptr<Form1> form_;
};

}  // namespace rc::test
