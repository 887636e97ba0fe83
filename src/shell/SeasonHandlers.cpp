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
#include "views/SeasonChart.h"
#include "views/SeasonTable.h"

namespace rc {
namespace {

// The athlete's name and the test's name of the season, from the start list.
std::pair<std::string, std::string> SeasonNames(const Season& season, const StartList& list) {
  auto row = [](double number, int rows) {
    return number == std::floor(number) && number >= 0 && number < rows ? static_cast<size_t>(number) : SIZE_MAX;
  };
  const size_t athlete = row(season.athlete, kAthleteRows), test = row(season.testId, kTestCount);
  return {athlete == SIZE_MAX ? "" : list.athletes[athlete][1], test == SIZE_MAX ? "" : list.testNames[test]};
}

}  // namespace

void Form1::ShowSeason() {
  if (Text_Athlete.Text().empty() || Text_Name.Text().empty()) return;
  const double athlete = NumericValue(Text_Athlete.Text()), testId = NumericValue(Text_Name.Text());
  if (athlete > kAthleteRows - 1 || testId > kTestCount - 1) return;
  if (doc_.group.empty()) {
    Message(kGroupNameMissingMessage);
    return;
  }
  GroupHistories histories = ReadGroupHistories(folders_.timerData, GroupBaseName(doc_.group));
  std::vector<SeasonHistory> season;
  for (ReadHistory& read : histories.read) season.push_back({read.name, read.stamp.when, std::move(read.rows)});
  doc_.season = MakeSeason(season, athlete, testId);
  ScrollToEnd();  // the latest results in view
  Show(Screen::Season, EntryMode::Season);
  if (!histories.unreadable.empty()) {
    std::string names;
    for (const std::string& name : histories.unreadable) names += (names.empty() ? "" : ", ") + name;
    Message(kSeasonUnreadableMessage + names);
  }
}

void Form1::DrawSeasonScreen() {
  const VisibleRows rows = ComputeVisibleRows(static_cast<int>(doc_.season.rows.size()), kSeasonPageRows);
  Picture1.Cls();
  const auto [athleteName, testName] = SeasonNames(doc_.season, doc_.startList);
  for (const GridText& t :
       SeasonScreenTexts(doc_.season, view_.splitPage, rows.first, rows.last, athleteName, testName)) {
    Picture1.PrintAtColumn(t.line, t.column, t.text);
  }
  const double h = Picture1.TextHeight("hi"), w = Picture1.CharWidth();
  Picture1.DrawFigure(SeasonChart(doc_.season, kSeasonChartColumns * w, kSeasonChartLines * h, h, w),
                      kSeasonChartLine, w);
}

void Form1::PrintSeason() {
  const auto [athleteName, testName] = SeasonNames(doc_.season, doc_.startList);
  SeasonPrintout printout = SeasonReport(ReportHeadingNow(), doc_.season, view_.splitPage, athleteName, testName);
  SendReport(printout.lines, printout.chart.points.empty() ? nullptr : &printout.chart);
}

}  // namespace rc
