// Whole result rows as the editing commands move them: key columns 0..5 and
// value columns 0..8. Value column 9 never travels with a row. Each edit
// changes a table value only; the caller stores it, and keeps the table as it
// was when the store fails, so the table still matches its file.
#pragma once

#include <cstdint>
#include <optional>

#include "base/Tables.h"

namespace rc {

void CopyResultRow(const ResultsTable& from, int fromRow, ResultsTable& to, int toRow);
void ClearResultRow(ResultsTable& table, int row);

// Row `row` of the table away from it; nothing outside 1..count.
std::optional<RowValues> ResultRowAt(const ResultsTable& table, int row);

// A hand-entered score appended as row count + 1: the athlete, the test and
// the amount, kind 8, one value, no sequence number (key 0 is 0, shown
// blank); the carried byte (key 2) copied from the row before (0 for the
// first row). Every key and value column of the row is set, whatever it held
// before. false, with the table unchanged, when the table is full.
bool AppendScoreRow(ResultsTable& table, int16_t athlete, int32_t score, int16_t testId);

// Removes row `row` (1..count): the rows below move up one and the last row
// of the table is cleared. false, with the table unchanged, for a row that
// holds no result.
bool DeleteResultRow(ResultsTable& table, int row);

}  // namespace rc
