#include "support/WorkbookScenario.h"

#include <algorithm>
#include <vector>

#include "files/Workbook.h"
#include "support/SeasonFixture.h"
#include "support/Coach.h"

namespace rc::test {
namespace {

namespace fs = std::filesystem;

// Export pressed; the one file it wrote, moved to out/name.
std::string ExportAs(Coach& c, const fs::path& out, const std::string& name) {
  const fs::path exports = c.ProgramFolder() / "Exports";
  if (fs::exists(exports)) fs::remove_all(exports);
  c.Press(c.form.Command_Export);
  if (!fs::exists(exports)) return name + ": nothing exported\n";
  std::vector<fs::path> files{fs::directory_iterator(exports), fs::directory_iterator()};
  if (files.size() != 1) return name + ": " + std::to_string(files.size()) + " files exported\n";
  fs::copy_file(files[0], out / name, fs::copy_options::overwrite_existing);
  return "";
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

}  // namespace

std::string WriteFixtureWorkbooks(const fs::path& out) {
  const auto cells = WorkbookBytes(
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
  if (!cells) return "the cells' workbook could not be made\n";
  WriteBytes(out / "cells.xlsx", *cells);

  Coach c(Coach::Start::Later);
  WriteSeasonFixture(c.ProgramFolder());
  WriteTrickyGroup(c.ProgramFolder());
  c.StartProgram();
  std::string problems;
  c.PickGroup("Tricky.txt");
  c.Press(c.form.Command_StartList);
  problems += ExportAs(c, out, "startlist.xlsx");

  c.PickHistory("Tricky_03-14-2026_2_45_PM_.txt");
  c.Press(c.form.Command_TestZozezov);
  problems += ExportAs(c, out, "results.xlsx");
  c.Press(c.form.Command_SortRank);
  c.Type(c.form.Text_Athlete, "2");
  c.Press(c.form.Command_Enter);
  problems += ExportAs(c, out, "ranking.xlsx");
  c.Press(c.form.Command_TestZozezov);
  c.Press(c.form.SortData);
  c.Type(c.form.Text_Athlete, "1");
  c.Press(c.form.Command_Enter);
  problems += ExportAs(c, out, "profile.xlsx");

  c.Press(c.form.Command_TestZozezov);
  ShowSeasonOf(c, "7", "1");
  problems += ExportAs(c, out, "season.xlsx");

  fs::remove_all(out / "TimerData");
  fs::copy(c.TimerData(), out / "TimerData", fs::copy_options::recursive);
  return problems;
}

}  // namespace rc::test
