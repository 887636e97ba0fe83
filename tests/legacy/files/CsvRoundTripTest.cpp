// The CSV files the program writes, read back by an independent reader:
// Python's csv module (tests/files/check_csv.py), which holds what each file
// must give, cell by cell.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>

#include "editing/ResultFixture.h"
#include "files/CsvFormat.h"
#include "support/SeasonFixture.h"
#include "support/TestForm.h"

namespace rc::test {
namespace {

namespace fs = std::filesystem;

// Export on the form; the one file it wrote, moved to out/name.
void ExportAs(TestForm& t, const fs::path& out, const std::string& name) {
  const fs::path exports = t.folder.Path() / "Exports";
  if (fs::exists(exports)) fs::remove_all(exports);
  t.form().Command_Export_Click();
  ASSERT_TRUE(fs::exists(exports)) << name;
  std::vector<fs::path> files{fs::directory_iterator(exports), fs::directory_iterator()};
  ASSERT_EQ(files.size(), 1u) << name;
  fs::rename(files[0], out / name);
}

// Runs the reader over the folder; its report when it failed.
std::pair<int, std::string> CheckWithPython(const fs::path& folder) {
  const fs::path script = fs::path(RC_FIXTURES_DIR) / ".." / "files" / "check_csv.py";
  const std::string command = "python3 '" + script.string() + "' '" + folder.string() + "' 2>&1";
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {-1, "python3 could not be started"};
  std::array<char, 512> buffer;
  while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) output += buffer.data();
  return {pclose(pipe), output};
}

TEST(CsvRoundTrip, PythonsCsvModuleReadsBackEveryCell) {
  TempFolder out;

  // Cells no table of the program can hold (line breaks), and every formula start.
  WriteBytes(out.Path() / "cells.csv",
             BuildCsvBytes({{TextCell("plain"), TextCell("comma, inside"), TextCell("say \"hi\""), TextCell("two\r\nlines"),
                             TextCell("lf\nonly"), TextCell("Zo\xEB \x80 \x8E"), TextCell("=SUM(A1)"), TextCell("+1"),
                             TextCell("-2"), TextCell("@me"), TextCell("\tTab"), TextCell("\rCR"), NumberCell("-0.120"),
                             NumberCell(""), TextCell("")}}));

  TestForm t;
  Form1& form = t.Load();
  form.GroupFileName = "Relay.txt";
  form.AthleteTable[1] = {"1", "Ann \"Speedy\" Lee", "14", "160", "48", "=1+1", ""};
  form.AthleteTable[2] = {"2", "Zo\xEB Br\xE4ndt", "15", "", "", "", ""};
  form.AthleteTable[3] = {"3", "=HYPERLINK(\"http://x\")", "", "", "", "", ""};
  form.AthleteTable[4] = {"4", "-Dash", "", "", "", "@handle", ""};
  form.AthleteTable[5] = {"5", "O'Neil, Pat", "", "", "", "", ""};
  form.TestNames = {"40 m, flying start", "Shuttle \"5x10\"", "Spr\xFCnge", "", "", "", "", "", "", ""};
  form.StartListShown = 1;
  ExportAs(t, out.Path(), "startlist.csv");

  // Every record kind: timed runs (1 and 3), direct values (4), amounts (2 and 8).
  FillResults(form, {{1, 0, 1, 12345, {4000, 8100}},
                     {2, 1, 3, 6500, {}},
                     {3, 0, 4, 12050, {45, 80}},
                     {4, 2, 2, 17, {}},
                     {5, 2, 8, 410, {}}});
  form.Combo1.SetText("Relay.txt");
  StoreResultsAs(form, "Relay_03-14-2026_2_45_PM_.txt");
  form.Command_TestZozezov_Click();
  ExportAs(t, out.Path(), "results.csv");

  // The season of athlete 7 in test 1.
  TestForm s;
  WriteSeasonFixture(s.folder.Path());
  ShowSeasonOf(s.Load(), "7", "1");
  ExportAs(s, out.Path(), "season.csv");

  const auto [status, report] = CheckWithPython(out.Path());
  EXPECT_EQ(status, 0) << report;
}

}  // namespace
}  // namespace rc::test
