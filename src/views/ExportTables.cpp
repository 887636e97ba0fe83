#include "views/ExportTables.h"

#include <algorithm>

#include "base/StartListRows.h"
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
void AddResultCells(TableRow& row, const std::array<int16_t, 6>& keys, const std::string& value,
                    const AthleteTableType& athletes, const std::array<std::string, kTestCount>& testNames) {
  const bool amount = IsAmountKind(keys[5]);
  row.push_back(NumberCell(std::to_string(keys[1])));
  row.push_back(TextCell(WholeName(athletes, keys[1])));
  row.push_back(NumberCell(std::to_string(keys[4])));
  row.push_back(TextCell(WholeTestName(testNames, keys[4])));
  row.push_back(NumberCell(amount ? "" : value));
  row.push_back(NumberCell(amount ? value : ""));
}

void AddSplitHeadings(TableRow& row) {
  for (int k = 1; k <= 8; ++k) row.push_back(TextCell("Split " + std::to_string(k)));
}

void AddSplitCells(TableRow& row, const std::array<std::string, 9>& cells) {
  for (size_t k = 1; k <= 8; ++k) row.push_back(NumberCell(cells[k]));
}

}  // namespace

std::vector<TableRow> ResultsCsv(const KeyTable& keys, const ValueTable& values, int count,
                               const AthleteTableType& athletes, const std::array<std::string, kTestCount>& testNames,
                               const std::string& isoDate) {
  TableRow header = {TextCell("Date"),    TextCell("Seq"),       TextCell("Athlete #"), TextCell("Name"),
                   TextCell("Test ID"), TextCell("Test Name"), TextCell("Time (s)"),  TextCell("Amount")};
  AddSplitHeadings(header);
  std::vector<TableRow> rows = {header};
  for (int r = 1; r <= count && r <= kMaxResultRows; ++r) {
    const FormattedRow shown = FormatRow(keys, values, r, athletes, testNames);
    std::array<std::string, 9> cells;
    std::copy_n(shown.cells.begin(), cells.size(), cells.begin());
    TableRow row = {NumberCell(isoDate), NumberCell(shown.texts.Seq)};
    AddResultCells(row, shown.keyValues, cells[0], athletes, testNames);
    AddSplitCells(row, cells);
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<TableRow> StartListCsv(const AthleteTableType& athletes) {
  std::vector<TableRow> rows = {{TextCell("Athlete #"), TextCell("Name"), TextCell("Age"), TextCell("Height"),
                               TextCell("Weight"), TextCell("Misc")}};
  for (const AthleteRow& athlete : athletes) {
    if (!IsListedAthlete(athlete)) continue;
    std::string number = ListedNumber(athlete);
    if (!number.empty() && number[0] == ' ') number.erase(0, 1);
    TableRow row = {NumberCell(number)};
    for (size_t field = 1; field <= 5; ++field) row.push_back(TextCell(athlete[field]));
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<TableRow> SeasonCsv(const Season& season, const AthleteTableType& athletes,
                              const std::array<std::string, kTestCount>& testNames) {
  TableRow header = {TextCell("Date"),      TextCell("History"),  TextCell("Athlete #"), TextCell("Name"),
                   TextCell("Test ID"),   TextCell("Test Name"), TextCell("Time (s)"), TextCell("Amount"),
                   TextCell("Change"),    TextCell("Best")};
  AddSplitHeadings(header);
  std::vector<TableRow> rows = {header};
  for (const SeasonRow& shown : season.rows) {
    TableRow row = {NumberCell(IsoDate(shown.when)), TextCell(shown.history)};
    AddResultCells(row, shown.keys, shown.cells[0], athletes, testNames);
    row.push_back(NumberCell(shown.change));
    row.push_back(TextCell(shown.best ? "BEST" : ""));
    AddSplitCells(row, shown.cells);
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace rc
