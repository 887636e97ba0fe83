// The Windows edition's workbooks for the read-back check the Linux edition's
// pass too (tests/files/check_workbooks.py): run under Wine, it writes them
// into the folder given, with a decimal comma in the C library's numbers
// where the system has a German locale.
#include <clocale>
#include <cstdio>
#include <filesystem>

#include "support/WorkbookScenario.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: write_workbooks FOLDER\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  std::filesystem::remove_all(out);  // nothing of an earlier run is read back
  std::filesystem::create_directories(out);
  const char* locale = std::setlocale(LC_NUMERIC, "German_Germany.1252");
  std::printf("numbers written under the locale %s\n", locale ? locale : "C");
  const std::string problems = rc::test::WriteFixtureWorkbooks(out);
  std::setlocale(LC_NUMERIC, "C");
  std::fputs(problems.c_str(), stderr);
  return problems.empty() ? 0 : 1;
}
