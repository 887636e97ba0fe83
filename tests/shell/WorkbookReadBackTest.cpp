// The workbooks the program writes (support/WorkbookScenario.h), read back by
// an independent reader:
// Python's openpyxl (tests/files/check_workbooks.py), which holds what each
// cell must be, and reads the season's histories itself to know what "All
// Results" must hold.
#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "support/TempFolder.h"
#include "support/WorkbookScenario.h"

namespace rc::test {
namespace {

namespace fs = std::filesystem;

std::pair<int, std::string> RunCommand(const std::string& command) {
  std::string output;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return {-1, "could not start: " + command};
  std::array<char, 512> buffer;
  while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) output += buffer.data();
  return {pclose(pipe), output};
}

// Numbers are written with a decimal point even where the process's locale
// has a decimal comma (as a window toolkit may set it): a German one, made
// here from the system's locale sources.
class DecimalCommaLocale {
 public:
  explicit DecimalCommaLocale(const fs::path& folder) {
    const auto [status, output] = RunCommand("localedef -i de_DE -f UTF-8 '" + (folder / "de_DE.UTF-8").string() + "'");
    made_ = status == 0 || fs::exists(folder / "de_DE.UTF-8");
    setenv("LOCPATH", folder.c_str(), 1);
    made_ = made_ && std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr &&
            std::strcmp(std::localeconv()->decimal_point, ",") == 0;
    report_ = output;
  }
  ~DecimalCommaLocale() {
    std::setlocale(LC_NUMERIC, "C");
    unsetenv("LOCPATH");
  }
  bool Made() const { return made_; }
  const std::string& Report() const { return report_; }

 private:
  bool made_ = false;
  std::string report_;
};

TEST(WorkbookReadBack, OpenpyxlReadsEveryCellAsWritten) {
  TempFolder out;
  {
    DecimalCommaLocale comma(out.Path());
    ASSERT_TRUE(comma.Made()) << "no German locale to test with (package locales): " << comma.Report();
    const std::string problems = WriteFixtureWorkbooks(out.Path());
    ASSERT_EQ(problems, "");
  }

  const fs::path script = fs::path(RC_FIXTURES_DIR) / ".." / "files" / "check_workbooks.py";
  // Debian's own interpreter, which reads Debian's python3-openpyxl (another
  // python3 may come first on the PATH).
  const auto [status, report] = RunCommand("/usr/bin/python3 '" + script.string() + "' '" + out.Path().string() + "' '" +
                                    (out.Path() / "TimerData").string() + "'");
  EXPECT_EQ(status, 0) << report;
}

}  // namespace
}  // namespace rc::test
