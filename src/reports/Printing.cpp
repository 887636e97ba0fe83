// Printed reports of the current screen: the start list, or the result table
// (all results, a ranked test or a profile) with the columns of the current page.
#include <cmath>

#include "decode/HistoryNames.h"
#include "files/FileUtils.h"
#include "shell/Folders.h"
#include "shell/Form1.h"
#include "shell/Numbers.h"
#include "shell/StartListRows.h"

namespace rc {
namespace {

// Nine spaces, so a blank line still prints a text and ends as a line.
constexpr const char* kBlankLine = "         ";
// The size every printed report is set in, passed to SetFont.
constexpr double kPrintPoints = 10.0;

// Every heading and blank line goes through here: one text at mm, then the line ends.
void Line(Printer& printer, double mm, const std::string& text) {
  printer.PrintAt(mm, text);
  printer.EndLine();
}

void BlankLines(Printer& printer, int count) {
  for (int i = 0; i < count; ++i) Line(printer, 0, kBlankLine);
}

}  // namespace

// The Instructions state is cleared and the Instructions button goes back to the button face.
// After that, the screen decides the report: the start list when it is shown, which also sets
// PrintBlinkCount to 20, or else the result table.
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

// The path is ProgramFolder/Reports/stem.pdf, with the stem made from the group's base name and
// the current time. It falls back to kNoGroupName when no group is chosen or when that stem is not
// a safe file name.
std::string Form1::ReportFallbackPath() {
  // Named like a results history, so reports and histories sort side by side.
  std::string base = GroupBaseName(GroupFileName);
  if (base.empty()) base = kNoGroupName;
  std::string stem = HistoryNameStem(base, Now());
  if (!IsSafeFileName(stem)) stem = HistoryNameStem(kNoGroupName, Now());
  return JoinPath(JoinPath(ProgramFolder, "Reports"), stem + ".pdf");
}

// StartDocument comes first, then the font, then the heading block. The block is three blank
// lines, the two main labels, the group and the date, each at headingMm. The caller keeps printing
// on the returned printer and must finish with EndDocument.
Printer& Form1::StartReport(double headingMm) {
  Printer& printer = platform_.printer;
  printer.StartDocument(ReportFallbackPath());
  printer.SetFont(kPrintPoints, false);
  BlankLines(printer, 3);
  Line(printer, headingMm, Label_Main1.Text());
  Line(printer, headingMm, Label_Main2.Text());
  Line(printer, headingMm, "Group  =  " + GroupFileName);
  Line(printer, headingMm, "Date  =  " + FormatDate(Now()));
  return printer;
}

void Form1::PrintZozezovTable() {
  Printer& printer = StartReport(20);
  // Ranking prints "Rank Zozezov". In profile view the typed number's athlete line prints only for
  // a whole number from 0 to kAthleteRows−1. "12.5" or "-1" prints no line.
  if (RankMode == 1) {
    Line(printer, 0, "Rank Zozezov");
  } else if (ViewMode == 1 && !Text_Athlete.Text().empty()) {
    double number = NumericValue(Text_Athlete.Text());
    if (number == std::floor(number) && number >= 0 && number < kAthleteRows) {
      Line(printer, 20, AthleteLine(AthleteTable[static_cast<size_t>(number)], AthleteLineFor::Paper));
    }
  }
  BlankLines(printer, 3);

  // The finish page's headings take two lines, with SCORE under FINISH at 155 mm. The splits
  // page's single heading line is followed by a blank, so rows start on the same line on both
  // pages.
  if (SplitPage == 1) {
    const std::pair<double, const char*> headings[] = {{20, "SEQ"},       {30, "ATH #"},       {50, "ATH NAME"},
                                                       {85, "TEST ID"},   {105, "EVENT NAME"}, {155, "FINISH"},
                                                       {175, "SPLIT1"},   {195, "SPLIT2"}};
    for (const auto& [mm, text] : headings) printer.PrintAt(mm, text);
    printer.EndLine();
    Line(printer, 155, "SCORE");
  } else {
    const std::pair<double, const char*> headings[] = {{20, "SEQ"},     {30, "ATH #"},   {50, "ATH NAME"},
                                                       {85, "SPLIT3"},  {105, "SPLIT4"}, {125, "SPLIT5"},
                                                       {145, "SPLIT6"}, {165, "SPLIT7"}, {185, "SPLIT8"}};
    for (const auto& [mm, text] : headings) printer.PrintAt(mm, text);
    printer.EndLine();
    BlankLines(printer, 1);
  }
  BlankLines(printer, 3);

  // Profile view counts RankCount rows and the other views ResultCount, capped at kMaxResultRows.
  // FormatResultRow fills RowTexts and RowCells for one row, and they are read straight after.
  int rows = ViewMode == 1 ? RankCount : ResultCount;
  if (rows > kMaxResultRows) rows = kMaxResultRows;
  for (int row = 1; row <= rows; ++row) {
    FormatResultRow(row);
    printer.PrintAt(20, RowTexts.Seq);
    printer.PrintAt(30, RowTexts.AthleteNo);
    printer.PrintAt(50, RowTexts.AthleteName);
    if (SplitPage == 1) {
      printer.PrintAt(85, RowTexts.TestId);
      printer.PrintAt(105, RowTexts.EventName);
      printer.PrintAt(155, RowCells[0]);
      printer.PrintAt(175, RowCells[1]);
      printer.PrintAt(195, RowCells[2]);
    } else {
      // Splits 3 to 8 go every 20 mm: k = 3 at 85 mm through k = 8 at 185 mm, under the SPLIT
      // headings.
      for (int k = 3; k <= 8; ++k) printer.PrintAt(85 + 20.0 * (k - 3), RowCells[static_cast<size_t>(k)]);
    }
    printer.EndLine();
  }
  // An empty outcome means there is nothing to tell the user.
  std::string outcome = printer.EndDocument();
  if (!outcome.empty()) Message(outcome);
}

void Form1::PrintStartList() {
  Printer& printer = StartReport(0);
  BlankLines(printer, 1);
  // The test names are numbered from 0, as EventName 0 to EventName kTestCount−1.
  for (int i = 0; i < kTestCount; ++i) {
    Line(printer, 0, "EventName " + std::to_string(i) + "  =  " + TestNames[static_cast<size_t>(i)]);
  }
  BlankLines(printer, 1);
  for (const AthleteRow& row : AthleteTable) {
    if (IsListedAthlete(row)) Line(printer, 0, AthleteLine(row, AthleteLineFor::Paper));
  }
  std::string outcome = printer.EndDocument();
  if (!outcome.empty()) Message(outcome);
}

}  // namespace rc
