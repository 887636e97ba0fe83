// Printed reports of the current screen: the start list, or the result table
// (all results, a ranked test or a profile) with the columns of the current page.
#include <algorithm>
#include <cmath>

#include "files/FileSystem.h"
#include "files/HistoryNames.h"
#include "files/FileUtils.h"
#include "files/FileIO.h"
#include "shell/Form1.h"
#include "base/Numbers.h"
#include "base/StartListRows.h"
#include "reports/ReportLayout.h"

namespace rc {
namespace {

constexpr double kPrintPoints = 10.0;

}  // namespace

void Form1::PrintC_Click() {
  InstructionsShown = 0;
  Command_Instructions.SetBackColour(Colour::ButtonFace());
  if (StartListShown != 0) {
    PrintStartList();
    PrintBlinkCount = 20;
  } else {
    PrintZozezovTable();
  }
}

std::string Form1::ReportFallbackPath() {
  // Named like a results history, so reports and histories sort side by side.
  std::string base = GroupBaseName(GroupFileName);
  if (base.empty()) base = kNoGroupName;
  std::string stem = HistoryNameStem(base, Now());
  if (!IsSafeFileName(stem)) stem = HistoryNameStem(kNoGroupName, Now());
  // Beside an older report of the same minute, never over it.
  const std::string folder = JoinPath(ProgramFolder, "Reports");
  std::string path = JoinPath(folder, stem + ".pdf");
  for (int n = 2; Files().Exists(path); ++n) path = JoinPath(folder, stem + "_" + std::to_string(n) + ".pdf");
  return path;
}

void Form1::SendReport(const std::vector<ReportLine>& lines) {
  Printer& printer = platform_.printer;
  printer.StartDocument(ReportFallbackPath());
  printer.SetFont(kPrintPoints, false);
  for (const ReportLine& line : lines) {
    for (const PlacedText& placed : line) printer.PrintAt(placed.mm, placed.text);
    printer.EndLine();
  }
  std::string outcome = printer.EndDocument();
  if (!outcome.empty()) Message(outcome);
}

void Form1::PrintZozezovTable() {
  ReportLine underHeading;
  if (RankMode == 1) {
    underHeading = {{0, "Rank Zozezov"}};
  } else if (ViewMode == 1 && !Text_Athlete.Text().empty()) {
    double number = NumericValue(Text_Athlete.Text());
    if (number == std::floor(number) && number >= 0 && number < kAthleteRows) {
      underHeading = {{20, AthleteLine(AthleteTable[static_cast<size_t>(number)], AthleteLineFor::Paper)}};
    }
  }
  // The table on screen: the ranking or profile while one is shown.
  const bool results = ViewMode != 1;
  const int count = std::min(results ? ResultCount : RankCount, kMaxResultRows);
  std::vector<FormattedRow> rows;
  for (int row = 1; row <= count; ++row) {
    rows.push_back(FormatRow(results ? ResultKeys : RankKeys, results ? ResultTimes : RankTimes, row, AthleteTable,
                             TestNames));
  }
  SendReport(ResultReport(ReportHeadingNow(), underHeading, SplitPage, rows));
}

void Form1::PrintStartList() { SendReport(StartListReport(ReportHeadingNow(), TestNames, AthleteTable)); }

ReportHeading Form1::ReportHeadingNow() {
  return {Label_Main1.Text(), Label_Main2.Text(), GroupFileName, FormatDate(Now())};
}

}  // namespace rc
