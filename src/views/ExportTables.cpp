#include "views/ExportTables.h"

#include <algorithm>

#include "shell/StartListRows.h"
#include "views/FormattedRow.h"

namespace rc {
namespace {

std::string WholeName(const AthleteTableType& athletes, int athlete) {
  return athlete >= 0 && athlete < kAthleteRows ? athletes[static_cast<size_t>(athlete)][1] : "";
}

std::string WholeTestName(const std::array<std::string, kTestCount>& testNames, int test) {
  return test >= 0 && test < kTestCount ? testNames[static_cast<size_t>(test)] : "";
}

// Athlete #, Name, Test ID, Test Name, Time (s), Amount: shared by the result and season tables.
void AddResultCells(CsvRow& row, const std::array<int16_t, 6>& keys, const std::string& value,
                    const AthleteTableType& athletes, const std::array<std::string, kTestCount>& testNames) {
  const bool amount = IsAmountKind(keys[5]);
  row.push_back(CsvNumber(std::to_string(keys[1])));
  row.push_back(CsvText(WholeName(athletes, keys[1])));
  row.push_back(CsvNumber(std::to_string(keys[4])));
  row.push_back(CsvText(WholeTestName(testNames, keys[4])));
  row.push_back(CsvNumber(amount ? "" : value));
  row.push_back(CsvNumber(amount ? value : ""));
}

void AddSplitHeadings(CsvRow& row) {
  for (int k = 1; k <= 8; ++k) row.push_back(CsvText("Split " + std::to_string(k)));
}

void AddSplitCells(CsvRow& row, const std::array<std::string, 9>& cells) {
  for (size_t k = 1; k <= 8; ++k) row.push_back(CsvNumber(cells[k]));
}

}  // namespace

std::vector<CsvRow> ResultsCsv(const KeyTable& keys, const ValueTable& values, int count,
                               const AthleteTableType& athletes, const std::array<std::string, kTestCount>& testNames,
                               const std::string& isoDate) {
  CsvRow header = {CsvText("Date"),    CsvText("Seq"),       CsvText("Athlete #"), CsvText("Name"),
                   CsvText("Test ID"), CsvText("Test Name"), CsvText("Time (s)"),  CsvText("Amount")};
  AddSplitHeadings(header);
  std::vector<CsvRow> rows = {header};
  for (int r = 1; r <= count && r <= kMaxResultRows; ++r) {
    const FormattedRow shown = FormatRow(keys, values, r, athletes, testNames);
    std::array<std::string, 9> cells;
    std::copy_n(shown.cells.begin(), cells.size(), cells.begin());
    CsvRow row = {CsvNumber(isoDate), CsvNumber(shown.texts.Seq)};
    AddResultCells(row, shown.keyValues, cells[0], athletes, testNames);
    AddSplitCells(row, cells);
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<CsvRow> StartListCsv(const AthleteTableType& athletes) {
  std::vector<CsvRow> rows = {{CsvText("Athlete #"), CsvText("Name"), CsvText("Age"), CsvText("Height"),
                               CsvText("Weight"), CsvText("Misc")}};
  for (const AthleteRow& athlete : athletes) {
    if (!IsListedAthlete(athlete)) continue;
    std::string number = ListedNumber(athlete);
    if (!number.empty() && number[0] == ' ') number.erase(0, 1);
    CsvRow row = {CsvNumber(number)};
    for (size_t field = 1; field <= 5; ++field) row.push_back(CsvText(athlete[field]));
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<CsvRow> SeasonCsv(const Season& season, const AthleteTableType& athletes,
                              const std::array<std::string, kTestCount>& testNames) {
  CsvRow header = {CsvText("Date"),      CsvText("History"),  CsvText("Athlete #"), CsvText("Name"),
                   CsvText("Test ID"),   CsvText("Test Name"), CsvText("Time (s)"), CsvText("Amount"),
                   CsvText("Change"),    CsvText("Best")};
  AddSplitHeadings(header);
  std::vector<CsvRow> rows = {header};
  for (const SeasonRow& shown : season.rows) {
    CsvRow row = {CsvNumber(IsoDate(shown.stamp.when)), CsvText(shown.history)};
    AddResultCells(row, shown.keys, shown.cells[0], athletes, testNames);
    row.push_back(CsvNumber(shown.change));
    row.push_back(CsvText(shown.best ? "BEST" : ""));
    AddSplitCells(row, shown.cells);
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace rc
