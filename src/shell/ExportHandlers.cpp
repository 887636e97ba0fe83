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
  const std::string groupBase = GroupBaseName(doc_.group);
  const std::string group = groupBase.empty() ? kNoGroupName : groupBase;
  const StartList& list = doc_.startList;
  const Screen shown = view_.screen == Screen::Instructions ? view_.underInstructions : view_.screen;
  ExportBook book;
  if (shown == Screen::StartList) {
    book = StartListBook(group, list.athletes);
  } else if (shown == Screen::Season) {
    // With the season, every result of the group's histories as they are stored now.
    GroupHistories read = ReadGroupHistories(folders_.timerData, groupBase);
    std::vector<SeasonHistory> histories;
    for (ReadHistory& history : read.read) histories.push_back({history.name, history.stamp.when, std::move(history.rows)});
    book = SeasonBook(group, doc_.season, histories, read.unreadable, list.athletes, list.testNames);
  } else {
    // The results table, or the ranking or profile made from it: named and
    // dated after the history the table holds.
    const ResultsTable& table = TableOnScreen();
    const std::string& history = doc_.resultsFile.name;
    auto stamp = doc_.resultsFile.Bound() ? ParseHistoryStamp(history, GroupBaseOfHistory(history)) : std::nullopt;
    const ResultsScreen screen = shown == Screen::Ranking   ? ResultsScreen::Ranking
                                 : shown == Screen::Profile ? ResultsScreen::Profile
                                                            : ResultsScreen::Results;
    const StartList& names = ResultNames();
    book = ResultsBook(screen, {table.keys, table.values, table.count},
                       doc_.resultsFile.Bound() ? history.substr(0, history.size() - 4) : HistoryNameStem(group, Now()),
                       stamp ? std::optional(stamp->when) : std::nullopt, names.athletes, names.testNames);
  }
  if (!IsSafeFileName(book.stem)) book.stem = kNoGroupName;

  const std::string folder = JoinPath(folders_.program, kExportFolder);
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
