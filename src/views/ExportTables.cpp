#include "views/ExportTables.h"

#include <map>
#include <utility>

#include "base/StartListRows.h"
#include "base/Numbers.h"
#include "views/FormattedRow.h"
#include "views/SeasonTable.h"

namespace rc {
namespace {

std::string WholeName(const AthleteTableType& athletes, int athlete) {
  return athlete >= 0 && athlete < kAthleteRows ? athletes[static_cast<size_t>(athlete)][1] : "";
}

std::string WholeTestName(const TestNameArray& testNames, int test) {
  return test >= 0 && test < kTestCount ? testNames[static_cast<size_t>(test)] : "";
}

// A value cell as the result table shows it: empty where the table shows
// nothing, else the number in its unit with the table's decimals.
TableCell ValueCell(int kind, const std::array<int32_t, 9>& values, const std::array<std::string, 9>& shown,
                    size_t column) {
  if (shown[column].empty()) return EmptyCell();
  if (IsAmountKind(kind)) return NumberCell(values[column], NumberShape::Whole);
  const double unit = CellUnit(kind, static_cast<int>(column));
  return NumberCell(values[column] / unit, unit == 10.0 ? NumberShape::Tenths : NumberShape::Thousandths);
}

void AddHeadings(TableRow& row, std::initializer_list<const char*> names) {
  for (const char* name : names) row.push_back(TextCell(name));
}

void AddSplitHeadings(TableRow& row) {
  for (int k = 1; k <= 8; ++k) row.push_back(TextCell("Split " + std::to_string(k) + " (s)"));
}

// Athlete #, Name, Test ID, Test Name: who and what.
void AddWhoCells(TableRow& row, const std::array<int16_t, 6>& keys, const AthleteTableType& athletes,
                 const TestNameArray& testNames) {
  row.push_back(NumberCell(keys[1]));
  row.push_back(TextCell(WholeName(athletes, keys[1])));
  row.push_back(NumberCell(keys[4]));
  row.push_back(TextCell(WholeTestName(testNames, keys[4])));
}

// Finish (s) and Amount: one of them holds the row's value.
void AddValueCells(TableRow& row, const std::array<int16_t, 6>& keys, const std::array<int32_t, 9>& values,
                   const std::array<std::string, 9>& shown) {
  const bool amount = IsAmountKind(keys[5]);
  const TableCell value = ValueCell(keys[5], values, shown, 0);
  row.push_back(amount ? EmptyCell() : value);
  row.push_back(amount ? value : EmptyCell());
}

void AddSplitCells(TableRow& row, int kind, const std::array<int32_t, 9>& values,
                   const std::array<std::string, 9>& shown) {
  for (size_t k = 1; k <= 8; ++k) row.push_back(ValueCell(kind, values, shown, k));
}

void AddWhenCells(TableRow& row, const std::optional<LocalDateTime>& when) {
  row.push_back(when ? DateCell(*when) : EmptyCell());
  row.push_back(when ? TimeOfDayCell(*when) : EmptyCell());
}

// Ranked rows share a place when they are equal: both times or both amounts, and the same value.
std::vector<int> Places(const std::vector<RowValues>& rows) {
  std::vector<int> places;
  for (size_t i = 0; i < rows.size(); ++i) {
    const bool tie = i > 0 && IsAmountKind(rows[i].keys[5]) == IsAmountKind(rows[i - 1].keys[5]) &&
                     rows[i].values[0] == rows[i - 1].values[0];
    places.push_back(tie ? places.back() : static_cast<int>(i) + 1);
  }
  return places;
}

RowValues RowAt(const ResultsSource& table, int r) {
  RowValues row;
  for (size_t c = 0; c < row.keys.size(); ++c) row.keys[c] = table.keys(static_cast<int>(c), r);
  for (size_t c = 0; c < row.values.size(); ++c) row.values[c] = table.values(static_cast<int>(c), r);
  return row;
}

std::vector<RowValues> ListedRows(ResultsScreen screen, const ResultsSource& table) {
  std::vector<RowValues> rows;
  for (int r = 1; r <= table.count && r <= kMaxResultRows; ++r) {
    RowValues row = RowAt(table, r);
    // A ranking or profile lists results only; an empty one holds a cleared row.
    if (screen != ResultsScreen::Results && row.values[0] <= 0) continue;
    rows.push_back(row);
  }
  return rows;
}

}  // namespace

Table ResultsSheet(ResultsScreen screen, const ResultsSource& table, const std::optional<LocalDateTime>& stored,
                   const AthleteTableType& athletes, const TestNameArray& testNames) {
  const std::vector<RowValues> rows = ListedRows(screen, table);
  const bool ranking = screen == ResultsScreen::Ranking;
  Table sheet{ranking ? "Ranking" : screen == ResultsScreen::Profile ? "Profile" : "Results", {}};
  TableRow header;
  if (ranking) AddHeadings(header, {"Place"});
  AddHeadings(header, {"Date", "Time", "Seq", "Athlete #", "Name", "Test ID", "Test Name", "Finish (s)", "Amount"});
  AddSplitHeadings(header);
  sheet.rows.push_back(std::move(header));
  const std::vector<int> places = Places(rows);
  for (size_t i = 0; i < rows.size(); ++i) {
    const RowValues& values = rows[i];
    const auto shown = RowCellTexts(values.keys[5], values.values);
    TableRow row;
    if (ranking) row.push_back(NumberCell(places[i]));
    AddWhenCells(row, stored);
    row.push_back(values.keys[0] == 0 ? EmptyCell() : NumberCell(values.keys[0]));
    AddWhoCells(row, values.keys, athletes, testNames);
    AddValueCells(row, values.keys, values.values, shown);
    AddSplitCells(row, values.keys[5], values.values, shown);
    sheet.rows.push_back(std::move(row));
  }
  return sheet;
}

Table StartListSheet(const AthleteTableType& athletes) {
  Table sheet{"Start List", {}};
  sheet.rows.push_back({});
  AddHeadings(sheet.rows.back(), {"Athlete #", "Name", "Age", "Height", "Weight", "Misc"});
  for (const AthleteRow& athlete : athletes) {
    if (!IsListedAthlete(athlete)) continue;
    // The number the start list shows; the other fields as typed.
    TableRow row = {NumberCell(NumericValue(athlete[0]))};
    for (size_t field = 1; field <= 5; ++field) row.push_back(TextCell(athlete[field]));
    sheet.rows.push_back(std::move(row));
  }
  return sheet;
}

Table SeasonSheet(const Season& season, const AthleteTableType& athletes, const TestNameArray& testNames) {
  const bool times = season.measure == SeasonMeasure::Times;
  Table sheet{"Season", {}};
  TableRow header;
  AddHeadings(header, {"Date", "Time", "History", "Athlete #", "Name", "Test ID", "Test Name", "Finish (s)", "Amount",
                       times ? "Change (s)" : "Change", "Change (%)", "Trend", "Best"});
  AddSplitHeadings(header);
  sheet.rows.push_back(std::move(header));
  for (const SeasonRow& shown : season.rows) {
    TableRow row;
    AddWhenCells(row, shown.when);
    row.push_back(TextCell(shown.history));
    AddWhoCells(row, shown.keys, athletes, testNames);
    AddValueCells(row, shown.keys, shown.values, shown.cells);
    row.push_back(shown.changeBy ? NumberCell(*shown.changeBy, times ? NumberShape::Thousandths : NumberShape::Whole)
                                 : EmptyCell());
    row.push_back(shown.changeFraction ? NumberCell(*shown.changeFraction, NumberShape::Percent) : EmptyCell());
    row.push_back(shown.trend == Trend::None ? EmptyCell() : TextCell(TrendText(shown.trend)));
    row.push_back(shown.best ? TextCell("BEST") : EmptyCell());
    AddSplitCells(row, shown.keys[5], shown.values, shown.cells);
    sheet.rows.push_back(std::move(row));
  }
  return sheet;
}

Table AllResultsSheet(const std::vector<SeasonHistory>& histories, const AthleteTableType& athletes,
                      const TestNameArray& testNames) {
  Table sheet{"All Results", {}};
  TableRow header;
  AddHeadings(header, {"Date", "Time", "History", "Seq", "Athlete #", "Name", "Test ID", "Test Name", "Kind",
                       "Finish (s)", "Amount"});
  AddSplitHeadings(header);
  sheet.rows.push_back(std::move(header));
  for (const SeasonHistory& history : histories) {
    for (const RowValues& values : history.rows) {
      const auto shown = RowCellTexts(values.keys[5], values.values);
      TableRow row;
      AddWhenCells(row, history.when);
      row.push_back(TextCell(history.name));
      row.push_back(values.keys[0] == 0 ? EmptyCell() : NumberCell(values.keys[0]));
      AddWhoCells(row, values.keys, athletes, testNames);
      row.push_back(TextCell(IsAmountKind(values.keys[5]) ? "Amount" : "Time"));
      AddValueCells(row, values.keys, values.values, shown);
      AddSplitCells(row, values.keys[5], values.values, shown);
      sheet.rows.push_back(std::move(row));
    }
  }
  return sheet;
}

Table BestSheet(const std::vector<SeasonHistory>& histories, const AthleteTableType& athletes,
                const TestNameArray& testNames) {
  // Each athlete's season in each test, compared as the season screen compares it.
  std::map<std::pair<int, int>, Season> seasons;
  for (const SeasonHistory& history : histories) {
    for (const RowValues& row : history.rows) {
      if (row.values[0] <= 0) continue;
      seasons[{row.keys[1], row.keys[4]}].rows.push_back(SeasonRowOf(history, row));
    }
  }
  Table sheet{"Best", {}};
  sheet.rows.push_back({});
  AddHeadings(sheet.rows.back(), {"Athlete #", "Name", "Test ID", "Test Name", "Best (s)", "Best Amount", "Date",
                                  "Time", "History", "Results"});
  for (auto& [who, season] : seasons) {
    CompareSeasonRows(season);
    for (const SeasonRow& best : season.rows) {
      if (!best.best) continue;  // the first time the best was reached
      TableRow row;
      AddWhoCells(row, best.keys, athletes, testNames);
      AddValueCells(row, best.keys, best.values, best.cells);
      AddWhenCells(row, best.when);
      row.push_back(TextCell(best.history));
      row.push_back(NumberCell(static_cast<double>(season.rows.size())));
      sheet.rows.push_back(std::move(row));
      break;
    }
  }
  return sheet;
}

ExportBook ResultsBook(ResultsScreen screen, const ResultsSource& table, const std::string& historyStem,
                       const std::optional<LocalDateTime>& stored, const AthleteTableType& athletes,
                       const TestNameArray& testNames) {
  ExportBook book{historyStem, {ResultsSheet(screen, table, stored, athletes, testNames)}};
  if (screen == ResultsScreen::Results) return book;
  // Which test is ranked, or whose profile it is: every row of it has the same.
  book.stem += screen == ResultsScreen::Ranking ? "_Rank" : "_Profile";
  const std::vector<RowValues> rows = ListedRows(screen, table);
  if (!rows.empty()) {
    book.stem += screen == ResultsScreen::Ranking ? "_Test" + std::to_string(rows[0].keys[4])
                                                  : "_Ath" + std::to_string(rows[0].keys[1]);
  }
  return book;
}

ExportBook StartListBook(const std::string& group, const AthleteTableType& athletes) {
  return {group + "_StartList", {StartListSheet(athletes)}};
}

ExportBook SeasonBook(const std::string& group, const Season& season, const std::vector<SeasonHistory>& histories,
                      const std::vector<std::string>& unreadable, const AthleteTableType& athletes,
                      const TestNameArray& testNames) {
  ExportBook book{group + "_Season_Ath" + SeasonNumberText(season.athlete) + "_Test" +
                      SeasonNumberText(season.testId),
                  {SeasonSheet(season, athletes, testNames), AllResultsSheet(histories, athletes, testNames),
                   BestSheet(histories, athletes, testNames)}};
  if (!unreadable.empty()) {
    Table notRead{"Histories Not Read", {{TextCell("History"), TextCell("Why")}}};
    for (const std::string& name : unreadable) notRead.rows.push_back({TextCell(name), TextCell("Cannot be read whole")});
    book.sheets.push_back(std::move(notRead));
  }
  return book;
}

}  // namespace rc
