#include "support/WorkbookScenario.h"

#include <algorithm>
#include <vector>

#include "files/Workbook.h"
#include "support/SeasonFixture.h"
#include "support/TestForm.h"

namespace rc::test {
namespace {

namespace fs = std::filesystem;

// Export on the form; the one file it wrote, moved to out/name.
std::string ExportAs(Form1& form, const fs::path& programFolder, const fs::path& out, const std::string& name) {
  const fs::path exports = programFolder / "Exports";
  if (fs::exists(exports)) fs::remove_all(exports);
  form.Command_Export_Click();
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

void Choose(ComboBox& list, const std::string& item) {
  const auto& items = list.Items();
  list.SetListIndexFromView(static_cast<int>(std::find(items.begin(), items.end(), item) - items.begin()));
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

  TestForm t;
  WriteSeasonFixture(t.folder.Path());
  WriteTrickyGroup(t.folder.Path());
  Form1& form = t.Load();
  std::string problems;
  Choose(form.Combo1, "Tricky.txt");
  form.Combo1_Click();
  form.Command_StartList_Click();
  problems += ExportAs(form, t.folder.Path(), out, "startlist.xlsx");

  Choose(form.Combo2, "Tricky_03-14-2026_2_45_PM_.txt");
  form.Combo2_Click();
  form.Command_TestZozezov_Click();
  problems += ExportAs(form, t.folder.Path(), out, "results.xlsx");
  form.Command_SortRank_Click();
  form.Text_Athlete.SetTextFromView("2");
  form.Command_Enter_Click();
  problems += ExportAs(form, t.folder.Path(), out, "ranking.xlsx");
  form.Command_TestZozezov_Click();
  form.SortData_Click();
  form.Text_Athlete.SetTextFromView("1");
  form.Command_Enter_Click();
  problems += ExportAs(form, t.folder.Path(), out, "profile.xlsx");

  form.Command_TestZozezov_Click();
  ShowSeasonOf(form, "7", "1");
  problems += ExportAs(form, t.folder.Path(), out, "season.xlsx");

  fs::remove_all(out / "TimerData");
  fs::copy(t.folder.Path() / "TimerData", out / "TimerData", fs::copy_options::recursive);
  return problems;
}

}  // namespace rc::test
