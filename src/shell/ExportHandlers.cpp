// Export: the table on screen as a workbook in Exports/ for a spreadsheet.
// It only ever adds a file; no stored file is written for it.
#include "files/FileIO.h"
#include "files/FileSystem.h"
#include "files/FileUtils.h"
#include "files/GroupHistories.h"
#include "files/HistoryNames.h"
#include "files/HistoryStamp.h"
#include "files/UnusedPath.h"
#include "files/Workbook.h"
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
  ExportBook book;
  if (StartListShown != 0) {
    book = StartListBook(group, AthleteTable);
  } else if (ViewMode == kSeasonView) {
    // With the season, every result of the group's histories as they are stored now.
    GroupHistories read = ReadGroupHistories(TimerDataPath, groupBase);
    std::vector<SeasonHistory> histories;
    for (ReadHistory& history : read.read) histories.push_back({history.name, history.stamp.when, std::move(history.rows)});
    book = SeasonBook(group, SeasonTable, histories, read.unreadable, AthleteTable, TestNames);
  } else {
    // The results table, or the ranking or profile made from it: named and
    // dated after the history the table holds.
    const bool results = ViewMode != 1;
    const std::string& history = ResultsFile.name;
    auto stamp = ResultsFile.Bound() ? ParseHistoryStamp(history, groupBase) : std::nullopt;
    const ResultsScreen screen = results ? ResultsScreen::Results : RankMode == 1 ? ResultsScreen::Ranking : ResultsScreen::Profile;
    book = ResultsBook(screen, {results ? ResultKeys : RankKeys, results ? ResultTimes : RankTimes, results ? ResultCount : RankCount},
                       ResultsFile.Bound() ? history.substr(0, history.size() - 4) : HistoryNameStem(group, Now()),
                       stamp ? std::optional(stamp->when) : std::nullopt, AthleteTable, TestNames);
  }
  if (!IsSafeFileName(book.stem)) book.stem = kNoGroupName;

  const std::string folder = JoinPath(ProgramFolder, kExportFolder);
  Files().MakeFolders(folder);  // a failure shows in the write
  const std::string path = UnusedPath(folder, book.stem, ".xlsx");
  const std::optional<std::string> bytes = WorkbookBytes(book.sheets);
  if (!bytes || !WriteFileReplacing(path, *bytes)) {
    Message(kErrorWritingFileMessage);
    return;
  }
  Message(kExportedAsMessage + path);
}

}  // namespace rc
