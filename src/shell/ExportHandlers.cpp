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
  const std::string groupBase = GroupBaseName(doc_.group);
  const std::string group = groupBase.empty() ? kNoGroupName : groupBase;
  const StartList& list = doc_.startList;
  const Screen shown = view_.screen == Screen::Instructions ? view_.underInstructions : view_.screen;
  std::vector<TableRow> rows;
  std::string stem;
  if (shown == Screen::StartList) {
    rows = StartListCsv(list.athletes);
    stem = group;
  } else if (shown == Screen::Season) {
    rows = SeasonCsv(doc_.season, list.athletes, list.testNames);
    stem = group + "_Season";
  } else {
    // The results table, or the ranking or profile made from it: named and
    // dated after the history the table holds.
    const ResultsTable& table = TableOnScreen();
    const std::string& history = doc_.resultsFile.name;
    auto stamp = doc_.resultsFile.Bound() ? ParseHistoryStamp(history, groupBase) : std::nullopt;
    rows = ResultsCsv(table.keys, table.values, table.count, list.athletes, list.testNames,
                      stamp ? IsoDate(stamp->when) : "");
    stem = doc_.resultsFile.Bound() ? history.substr(0, history.size() - 4) : HistoryNameStem(group, Now());
    if (shown == Screen::Ranking) stem += "_Rank";
    if (shown == Screen::Profile) stem += "_Profile";
  }
  if (!IsSafeFileName(stem)) stem = kNoGroupName;

  const std::string folder = JoinPath(folders_.program, kExportFolder);
  Files().MakeFolders(folder);  // a failure shows in the write
  const std::string path = UnusedPath(folder, stem, ".csv");
  if (!WriteFileReplacing(path, BuildCsvBytes(rows))) {
    Message(kErrorWritingFileMessage);
    return;
  }
  Message(kExportedAsMessage + path);
}

}  // namespace rc
