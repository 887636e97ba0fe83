// The workbooks the program writes, read back by an independent reader:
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

#include "files/Workbook.h"
#include "support/SeasonFixture.h"
#include "support/TestForm.h"

namespace rc::test {
namespace {

namespace fs = std::filesystem;

// Export on the form; the one file it wrote, moved to out/name.
void ExportAs(Form1& form, const fs::path& programFolder, const fs::path& out, const std::string& name) {
  const fs::path exports = programFolder / "Exports";
  if (fs::exists(exports)) fs::remove_all(exports);
  form.Command_Export_Click();
  ASSERT_TRUE(fs::exists(exports)) << name;
  std::vector<fs::path> files{fs::directory_iterator(exports), fs::directory_iterator()};
  ASSERT_EQ(files.size(), 1u) << name;
  fs::rename(files[0], out / name);
}

std::pair<int, std::string> RunCommand(const std::string& command) {
  std::string output;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return {-1, "could not start: " + command};
  std::array<char, 512> buffer;
  while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) output += buffer.data();
  return {pclose(pipe), output};
}

// A group whose names and test names look like numbers, dates, times,
// booleans and formulas, with one history of every kind of record.
void WriteTrickyGroup(const fs::path& programFolder) {
  std::string group = "         \r\nTamsel Timing  RI Vevadid Edarod\r\nLanguage\r\nGroup  =  Tricky.txt\r\n"
                      "Date  =  01-01-2026\r\n         \r\n         \r\n         \r\nSTART\r\n";
  for (const char* test : {"5-10-5", "3:45", "1/2", "TRUE", "=1+2", "", "", "", "", ""}) group += std::string(test) + "\r\n";
  group += "Tricky.txt\r\n";
  group += "1 , =1+2 , 007 ,  ,  , @handle , \r\n";
  group += "2 , TRUE , 14 , 3:45 ,  , 5-10-5 , \r\n";
  group += "3 , Zo\xEB Br\xE4ndt , 15 , 160 , -2 ,  , \r\n";
  group += "4 , 1/2 ,  ,  ,  ,  , \r\n";
  group += "007 , Bond ,  ,  ,  ,  , \r\n";
  WriteBytes(programFolder / "UserData" / "Tricky.txt", group);
  const std::string history = "Tricky_03-14-2026_2_45_PM_.txt";
  WriteBytes(programFolder / "TimerData" / history,
             StoredHistory(history, {{1, 1, 0, 3, 0, 1, {"12.345", "4.000", "8.100"}},
                                     {2, 2, 0, 1, 1, 3, {"6.500"}},
                                     {3, 3, 0, 3, 0, 4, {"12.050", "4.5", "8.0"}},
                                     {4, 4, 0, 1, 2, 2, {"17"}},
                                     {5, 7, 0, 1, 2, 8, {"410"}},
                                     {6, 1, 0, 1, 2, 8, {"410"}},
                                     {7, 2, 0, 1, 0, 1, {"11.000"}}}));
}

void Choose(ComboBox& list, const std::string& item) {
  const auto& items = list.Items();
  list.SetListIndexFromView(static_cast<int>(std::find(items.begin(), items.end(), item) - items.begin()));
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
    const auto bytes = WorkbookBytes(
        {{"Cells",
          {{TextCell("What"), TextCell("Cell")},
           {TextCell("text"), TextCell("5-10-5")},
           {TextCell("text"), TextCell("3:45")},
           {TextCell("text"), TextCell("007")},
           {TextCell("text"), TextCell("TRUE")},
           {TextCell("text"), TextCell("=1+2")},
           {TextCell("text"), TextCell("1/2")},
           {TextCell("text"), TextCell(" Lee ")},
           {TextCell("text"), TextCell("Zo\xEB \x80 \x8E")},
           {TextCell("thousandths"), NumberCell(4.742, NumberShape::Thousandths)},
           {TextCell("thousandths"), NumberCell(-0.075, NumberShape::Thousandths)},
           {TextCell("tenths"), NumberCell(4.5, NumberShape::Tenths)},
           {TextCell("whole"), NumberCell(410, NumberShape::Whole)},
           {TextCell("percent"), NumberCell(-0.032, NumberShape::Percent)},
           {TextCell("general"), NumberCell(7)},
           {TextCell("date"), DateCell({2026, 3, 14, 14, 45, 0})},
           {TextCell("time"), TimeOfDayCell({2026, 3, 14, 14, 45, 0})},
           {TextCell("empty"), EmptyCell()}}},
         {"Second", {{TextCell("A")}, {TextCell("B")}}}});
    ASSERT_TRUE(bytes);
    WriteBytes(out.Path() / "cells.xlsx", *bytes);
  }

  TestForm t;
  WriteSeasonFixture(t.folder.Path());
  WriteTrickyGroup(t.folder.Path());
  Form1& form = t.Load();
  Choose(form.Combo1, "Tricky.txt");
  form.Combo1_Click();
  form.Command_StartList_Click();
  ExportAs(form, t.folder.Path(), out.Path(), "startlist.xlsx");

  Choose(form.Combo2, "Tricky_03-14-2026_2_45_PM_.txt");
  form.Combo2_Click();
  form.Command_TestZozezov_Click();
  ExportAs(form, t.folder.Path(), out.Path(), "results.xlsx");
  form.Command_SortRank_Click();
  form.Text_Athlete.SetTextFromView("2");
  form.Command_Enter_Click();
  ExportAs(form, t.folder.Path(), out.Path(), "ranking.xlsx");
  form.Command_TestZozezov_Click();
  form.SortData_Click();
  form.Text_Athlete.SetTextFromView("1");
  form.Command_Enter_Click();
  ExportAs(form, t.folder.Path(), out.Path(), "profile.xlsx");

  form.Command_TestZozezov_Click();
  ShowSeasonOf(form, "7", "1");
  ExportAs(form, t.folder.Path(), out.Path(), "season.xlsx");

  const fs::path script = fs::path(RC_FIXTURES_DIR) / ".." / "files" / "check_workbooks.py";
  // Debian's own interpreter, which reads Debian's python3-openpyxl (another
  // python3 may come first on the PATH).
  const auto [status, report] = RunCommand("/usr/bin/python3 '" + script.string() + "' '" + out.Path().string() + "' '" +
                                    (t.folder.Path() / "TimerData").string() + "'");
  EXPECT_EQ(status, 0) << report;
}

}  // namespace
}  // namespace rc::test
