// A workbook for spreadsheet programs (.xlsx): each table one sheet of typed
// cells. Times and amounts are numbers with their number of decimals, dates
// are dates, and every text stays the text it is in any language's settings:
// nothing a coach typed is ever read as a number, a date or a formula.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/TableCells.h"

namespace rc {

// The workbook's bytes: the tables as sheets in their order, each with its
// header row (the first row) bold and frozen and its columns as wide as
// their contents. Nothing when it could not be made.
std::optional<std::string> WorkbookBytes(const std::vector<Table>& tables);

}  // namespace rc
