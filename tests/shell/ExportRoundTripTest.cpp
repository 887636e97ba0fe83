// What Export writes of a start list, a results history and a season, read
// back by Python's csv module: quotes, accents, formula starts and the
// record kinds' values.
#include <gtest/gtest.h>

#include <filesystem>

#include "files/CheckCsv.h"
#include "support/Coach.h"
#include "support/SeasonFixture.h"

namespace rc::test {
namespace {

namespace fs = std::filesystem;

// Export pressed; the one file it wrote, moved to out/name.
void ExportAs(Coach& c, const fs::path& out, const std::string& name) {
  const fs::path exports = c.ProgramFolder() / "Exports";
  fs::remove_all(exports);
  c.Press(c.form.Command_Export);
  const std::vector<std::string> written = c.FilesIn(exports);
  ASSERT_EQ(written.size(), 1u) << name << ": " << c.LastMessage();
  fs::rename(exports / written[0], out / name);
}

TEST(ExportRoundTrip, PythonsCsvModuleReadsBackEveryCell) {
  TempFolder out;

  Coach c(Coach::Start::Later);
  c.PutGroup("Relay.txt",
             {{"1", "Ann \"Speedy\" Lee", "14", "160", "48", "=1+1"},
              {"2", "Zo\xEB Br\xE4ndt", "15"},
              {"3", "=HYPERLINK(\"http://x\")"},
              {"4", "-Dash", "", "", "", "@handle"},
              {"5", "O'Neil; Pat"}},
             {"40 m, flying start", "Shuttle \"5x10\"", "Spr\xFCnge"});
  // Every record kind: timed runs (1 and 3), direct values (4), amounts (2 and 8).
  c.PutHistory("Relay_03-14-2026_2_45_PM_.txt", {{1, 1, 11, 2, 0, 1, {"12.345", "4.000", "8.100"}},
                                                 {2, 2, 12, 0, 1, 3, {"6.500"}},
                                                 {3, 3, 13, 2, 0, 4, {"12.050", "4.5", "8.0"}},
                                                 {4, 4, 14, 0, 2, 2, {"17"}},
                                                 {5, 5, 15, 0, 2, 8, {"410"}}});
  c.StartProgram();
  c.PickGroup("Relay.txt");
  ExportAs(c, out.Path(), "startlist.csv");
  c.PickHistory("Relay_03-14-2026_2_45_PM_.txt");
  ExportAs(c, out.Path(), "results.csv");

  // The season of athlete 7 in test 1.
  Coach s(Coach::Start::Later);
  WriteSeasonFixture(s.ProgramFolder());
  s.StartProgram();
  ShowSeasonOf(s, "7", "1");
  ExportAs(s, out.Path(), "season.csv");

  const auto [status, report] = CheckCsvFiles(out.Path(), {"startlist.csv", "results.csv", "season.csv"});
  EXPECT_EQ(status, 0) << report;
}

}  // namespace
}  // namespace rc::test
