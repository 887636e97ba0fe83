// What Export writes: the table on screen as rows of cells, a header row
// first. Names and test names are written whole (the screen cuts them to
// its columns); values as the screen shows them, in seconds for times.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/TableCells.h"
#include "base/Tables.h"
#include "views/SeasonRows.h"

namespace rc {

// Rows 1..count of a results table (all results, a ranking or a profile),
// dated isoDate (empty when the table is no stored history).
std::vector<TableRow> ResultsCsv(const KeyTable& keys, const ValueTable& values, int count,
                               const AthleteTableType& athletes, const std::array<std::string, kTestCount>& testNames,
                               const std::string& isoDate);

// The listed athletes: number, name, age, height, weight, misc.
std::vector<TableRow> StartListCsv(const AthleteTableType& athletes);

// The season's rows with their dates, histories, changes and the best marked.
std::vector<TableRow> SeasonCsv(const Season& season, const AthleteTableType& athletes,
                              const std::array<std::string, kTestCount>& testNames);

}  // namespace rc
