// The workbooks of the read-back check (tests/files/check_workbooks.py),
// written the same way by both editions: a workbook of tricky cells, and
// Export over the start list, all results, a ranking, a profile and a season
// of a fixture program folder.
#pragma once

#include <filesystem>
#include <string>

namespace rc::test {

// cells.xlsx, startlist.xlsx, results.xlsx, ranking.xlsx, profile.xlsx and
// season.xlsx in out, and the fixture's TimerData in out/TimerData. Empty
// when all went well, else what went wrong.
std::string WriteFixtureWorkbooks(const std::filesystem::path& out);

}  // namespace rc::test
