// What Export writes: the table on screen as a workbook of typed cells, one
// sheet for each table, and the file name that says what it holds. Names and
// test names are written whole (the screen cuts them to its columns); times
// in seconds with three decimals, amounts whole, dates as dates.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/TableCells.h"
#include "base/Tables.h"
#include "views/SeasonRows.h"

namespace rc {

using TestNameArray = std::array<std::string, kTestCount>;

// A workbook to be: its sheets, and its file name without the extension.
struct ExportBook {
  std::string stem;
  std::vector<Table> sheets;
};

// The table a results screen comes from: all results, a ranking (with a
// place column) or a profile.
enum class ResultsScreen { Results, Ranking, Profile };

struct ResultsSource {
  const KeyTable& keys;
  const ValueTable& values;
  int count;  // rows 1..count
};

// historyStem: the history's name without ".txt" (or a new history's, for a
// table that is none); stored: when the history was stored, if known.
ExportBook ResultsBook(ResultsScreen screen, const ResultsSource& table, const std::string& historyStem,
                       const std::optional<LocalDateTime>& stored, const AthleteTableType& athletes,
                       const TestNameArray& testNames);

// The listed athletes: number, name, age, height, weight, misc.
ExportBook StartListBook(const std::string& group, const AthleteTableType& athletes);

// The season on screen, every result of the group's readable histories, each
// athlete's best in each test, and the histories that could not be read.
ExportBook SeasonBook(const std::string& group, const Season& season, const std::vector<SeasonHistory>& histories,
                      const std::vector<std::string>& unreadable, const AthleteTableType& athletes,
                      const TestNameArray& testNames);

// The sheets, each on its own.
Table ResultsSheet(ResultsScreen screen, const ResultsSource& table, const std::optional<LocalDateTime>& stored,
                   const AthleteTableType& athletes, const TestNameArray& testNames);
Table StartListSheet(const AthleteTableType& athletes);
Table SeasonSheet(const Season& season, const AthleteTableType& athletes, const TestNameArray& testNames);
Table AllResultsSheet(const std::vector<SeasonHistory>& histories, const AthleteTableType& athletes,
                      const TestNameArray& testNames);
Table BestSheet(const std::vector<SeasonHistory>& histories, const AthleteTableType& athletes,
                const TestNameArray& testNames);

}  // namespace rc
