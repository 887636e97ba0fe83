// The season: one athlete's results in one test across all of the group's
// histories, as a table and a chart. It reads the histories and never binds
// or writes one; the results table and its history stay as they were.
#include <cmath>
#include <utility>

#include "files/GroupHistories.h"
#include "files/HistoryNames.h"
#include "reports/SeasonReport.h"
#include "shell/Form1.h"
#include "base/Messages.h"
#include "base/Numbers.h"
#include "shell/EntryModes.h"
#include "views/SeasonChart.h"
#include "views/SeasonTable.h"

namespace rc {
namespace {

// The athlete's name and the test's name of the season, from the start list.
std::pair<std::string, std::string> SeasonNames(const Form1& form) {
  const Season& season = form.SeasonTable;
  auto row = [](double number, int rows) {
    return number == std::floor(number) && number >= 0 && number < rows ? static_cast<size_t>(number) : SIZE_MAX;
  };
  const size_t athlete = row(season.athlete, kAthleteRows), test = row(season.testId, kTestCount);
  return {athlete == SIZE_MAX ? "" : form.AthleteTable[athlete][1], test == SIZE_MAX ? "" : form.TestNames[test]};
}

}  // namespace

void Form1::Command_Season_Click() {
  EndOtherModes(*this, Command_Season);
  ClearAthleteBoxes();
  if (SeasonMode == 1) {
    SeasonMode = 0;
    Command_Season.SetBackColour(Colour::ButtonFace());
    RestoreEntryLabels();
    if (StartListShown == 0) {
      ShowAllZozezov();
      UpdateViewButtons();
      DrawTableHeadings();
      DrawResultTable();
    }
    return;
  }
  // A season is the group's: without one there is nothing to look across.
  if (GroupFileName.empty()) {
    Message(kGroupNameMissingMessage);
    return;
  }
  SeasonMode = 1;
  Command_Season.SetBackColour(ActiveButtonColour);
  Label_Athlete.SetText("Athlete #");
  Label_Name.SetText("Test ID #");
  for (Control* label : {&Label_Age, &Label_Height, &Label_Weight, &Label_Misc}) label->SetText("");
  // Enter over the start list stores the athlete typed, so the season is
  // asked for over the results.
  if (StartListShown == 1) {
    StartListShown = 0;
    UpdateViewButtons();
    DrawTableHeadings();
    DrawResultTable();
  }
}

void Form1::ShowSeason() {
  if (Text_Athlete.Text().empty() || Text_Name.Text().empty()) return;
  const double athlete = NumericValue(Text_Athlete.Text()), testId = NumericValue(Text_Name.Text());
  if (athlete > kAthleteRows - 1 || testId > kTestCount - 1) return;
  if (GroupFileName.empty()) {
    Message(kGroupNameMissingMessage);
    return;
  }
  GroupHistories histories = ReadGroupHistories(TimerDataPath, GroupBaseName(GroupFileName));
  std::vector<SeasonHistory> season;
  for (ReadHistory& read : histories.read) season.push_back({read.name, read.stamp.when, std::move(read.rows)});
  SeasonTable = MakeSeason(season, athlete, testId);
  ViewMode = kSeasonView;
  ComputeVisibleRange();
  VScroll1.SetValue(VScroll1.Max());  // the latest results in view
  DrawResultTable();
  if (!histories.unreadable.empty()) {
    std::string names;
    for (const std::string& name : histories.unreadable) names += (names.empty() ? "" : ", ") + name;
    Message(kSeasonUnreadableMessage + names);
  }
}

void Form1::DrawSeasonScreen() {
  ComputeVisibleRange();
  Picture1.Cls();
  const auto [athleteName, testName] = SeasonNames(*this);
  for (const GridText& t :
       SeasonScreenTexts(SeasonTable, SplitPage, FirstVisibleRow, LastVisibleRow, athleteName, testName)) {
    Picture1.PrintAtColumn(t.line, t.column, t.text);
  }
  const double h = Picture1.TextHeight("hi"), w = Picture1.CharWidth();
  Picture1.DrawFigure(SeasonChart(SeasonTable, kSeasonChartColumns * w, kSeasonChartLines * h, h, w),
                      kSeasonChartLine, w);
}

void Form1::PrintSeason() {
  const auto [athleteName, testName] = SeasonNames(*this);
  SeasonPrintout printout = SeasonReport(ReportHeadingNow(), SeasonTable, SplitPage, athleteName, testName);
  SendReport(printout.lines, printout.chart.points.empty() ? nullptr : &printout.chart);
}

}  // namespace rc
