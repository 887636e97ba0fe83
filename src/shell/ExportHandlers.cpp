// Export: the table on screen as a CSV file in Exports/ for a spreadsheet.
// It only ever adds a file; no stored file is read for it or written.
#include "files/CsvFormat.h"
#include "files/FileIO.h"
#include "files/FileSystem.h"
#include "files/FileUtils.h"
#include "files/HistoryNames.h"
#include "files/HistoryStamp.h"
#include "files/UnusedPath.h"
#include "shell/Form1.h"
#include "base/Messages.h"
#include "views/ExportTables.h"

namespace rc {
namespace {

constexpr const char* kExportFolder = "Exports";

}  // namespace

void Form1::Command_Export_Click() {
  const std::string groupBase = GroupBaseName(GroupFileName);
  const std::string group = groupBase.empty() ? kNoGroupName : groupBase;
  std::vector<TableRow> rows;
  std::string stem;
  if (StartListShown != 0) {
    rows = StartListCsv(AthleteTable);
    stem = group;
  } else if (ViewMode == kSeasonView) {
    rows = SeasonCsv(SeasonTable, AthleteTable, TestNames);
    stem = group + "_Season";
  } else {
    // The results table, or the ranking or profile made from it: named and
    // dated after the history the table holds.
    const bool results = ViewMode != 1;
    const std::string& history = ResultsFile.name;
    auto stamp = ResultsFile.Bound() ? ParseHistoryStamp(history, groupBase) : std::nullopt;
    rows = ResultsCsv(results ? ResultKeys : RankKeys, results ? ResultTimes : RankTimes,
                      results ? ResultCount : RankCount, AthleteTable, TestNames, stamp ? IsoDate(stamp->when) : "");
    stem = ResultsFile.Bound() ? history.substr(0, history.size() - 4) : HistoryNameStem(group, Now());
    if (!results) stem += RankMode == 1 ? "_Rank" : "_Profile";
  }
  if (!IsSafeFileName(stem)) stem = kNoGroupName;

  const std::string folder = JoinPath(ProgramFolder, kExportFolder);
  Files().MakeFolders(folder);  // a failure shows in the write
  const std::string path = UnusedPath(folder, stem, ".csv");
  if (!WriteFileReplacing(path, BuildCsvBytes(rows))) {
    Message(kErrorWritingFileMessage);
    return;
  }
  Message(kExportedAsMessage + path);
}

}  // namespace rc
