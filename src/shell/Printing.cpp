// Printed reports of the table on screen: the start list, the results, a
// ranking or profile with the columns of the current page, or a season.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "base/Messages.h"
#include "base/Numbers.h"
#include "base/StartListRows.h"
#include "files/FileIO.h"
#include "files/FileSystem.h"
#include "files/FileUtils.h"
#include "files/HistoryNames.h"
#include "files/UnusedPath.h"
#include "reports/ReportLayout.h"
#include "shell/Form1.h"
#include "views/FormattedRow.h"

namespace rc {
namespace {

constexpr double kPrintPoints = 10.0;

// A PDF is whole only when it ends with its end-of-file mark (an end of line
// may follow): a writer that ran out of disk leaves none, or nothing at all,
// though it may not have noticed.
bool IsWholePdf(std::string_view bytes) {
  while (!bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r' || bytes.back() == ' ')) {
    bytes.remove_suffix(1);
  }
  constexpr std::string_view kEnd = "%%EOF";
  return bytes.size() > kEnd.size() && bytes.substr(bytes.size() - kEnd.size()) == kEnd;
}

}  // namespace

void Form1::PrintC_Click() {
  // Under the instructions, what they cover is printed.
  const Screen shown = view_.screen == Screen::Instructions ? view_.underInstructions : view_.screen;
  if (shown == Screen::StartList) {
    SendReport(StartListReport(ReportHeadingNow(), doc_.startList.testNames, doc_.startList.athletes));
    printBlinkCount_ = 20;
    return;
  }
  if (shown == Screen::Season) {
    PrintSeason();
    return;
  }
  // The ranking names its test; the profile names its athlete, as they were asked for.
  const StartList& names = ResultNames();
  ReportHeading heading = ReportHeadingNow();
  heading.groupFileName = ResultGroup();
  ReportLine underHeading;
  if (shown == Screen::Ranking) {
    underHeading = {{0, "Rank Zozezov"}};
  } else if (shown == Screen::Profile) {
    const double number = doc_.working.key;
    if (number == std::floor(number) && number >= 0 && number < kAthleteRows) {
      underHeading = {
          {20, AthleteLine(names.athletes[static_cast<size_t>(number)], AthleteLineFor::Paper)}};
    }
  }
  const ResultsTable& table = shown == Screen::Results ? doc_.results : doc_.working.table;
  std::vector<FormattedRow> rows;
  for (int row = 1; row <= std::min(table.count, kMaxResultRows); ++row) {
    rows.push_back(FormatRow(table.keys, table.values, row, names.athletes, names.testNames));
  }
  SendReport(ResultReport(heading, underHeading, view_.splitPage, rows));
}

std::string Form1::ReportFallbackPath() {
  // Named like a results history, so reports and histories sort side by side.
  std::string base = GroupBaseName(doc_.group);
  if (base.empty()) base = kNoGroupName;
  std::string stem = HistoryNameStem(base, Now());
  if (!IsSafeFileName(stem)) stem = HistoryNameStem(kNoGroupName, Now());
  // Beside an older report of the same minute, never over it.
  return UnusedPath(JoinPath(folders_.program, "Reports"), stem, ".pdf");
}

void Form1::SendReport(const std::vector<ReportLine>& lines, const Figure* figure) {
  Printer& printer = platform_.printer;
  printer.StartDocument(ReportFallbackPath());
  printer.SetFont(kPrintPoints, false);
  for (const ReportLine& line : lines) {
    for (const PlacedText& placed : line) printer.PrintAt(placed.mm, placed.text);
    printer.EndLine();
  }
  if (figure) printer.PrintFigure(*figure);
  const PrintOutcome outcome = printer.EndDocument();
  switch (outcome.kind) {
    case PrintOutcome::Kind::Printed:
      return;
    case PrintOutcome::Kind::NotPrinted:
      if (!outcome.message.empty()) Message(outcome.message);
      return;
    case PrintOutcome::Kind::SavedAsPdf: {
      // Said saved only once the file on disk is seen whole; a broken one is
      // not left to be taken for the report.
      const std::optional<std::string> saved = ReadWholeFile(outcome.pdfPath);
      if (!saved || !IsWholePdf(*saved)) {
        if (Files().Exists(outcome.pdfPath)) Files().RemoveFile(outcome.pdfPath);
        Message(kErrorWritingFileMessage);
        return;
      }
      Message(kReportSavedAsMessage + outcome.pdfPath);
      return;
    }
  }
}

ReportHeading Form1::ReportHeadingNow() {
  return {Label_Main1.Text(), Label_Main2.Text(), doc_.group, FormatDate(Now())};
}

}  // namespace rc
