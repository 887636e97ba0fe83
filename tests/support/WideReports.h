// The widest reports the program prints, made by the core's own report
// layouts from tables filled to their limits: 20-character names, 25-character
// test names, the longest values, a long group name, 70 rows; the season with
// its chart. Used to check that every edition puts every line inside the
// printable area of every paper.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Platform.h"
#include "reports/ReportLayout.h"
#include "reports/SeasonReport.h"
#include "views/FormattedRow.h"
#include "views/SeasonRows.h"

namespace rc::test {

struct WideReport {
  std::string name;
  std::vector<ReportLine> lines;
  std::shared_ptr<Figure> figure;  // the season's chart; none for the others
};

inline std::string Padded(std::string text, size_t length, char with) {
  text.resize(length, with);
  return text;
}

inline ReportHeading WideHeading() {
  return {"Tamsel Timing  RI Vevadid Edarod", "Language", Padded("Sprinters of the north ", 60, 'x') + ".txt",
          "12-05-2026"};
}

inline std::vector<WideReport> WidestReports() {
  constexpr int kRows = 70;
  AthleteTableType athletes{};
  std::array<std::string, kTestCount> tests{};
  for (int i = 0; i < kTestCount; ++i) tests[static_cast<size_t>(i)] = Padded("Shuttle run " + std::to_string(i), 25, 'W');
  KeyTable keys;
  ValueTable values;
  for (int row = 1; row <= kRows; ++row) {
    const int athlete = 100 + row;
    athletes[static_cast<size_t>(athlete)] = {std::to_string(athlete), Padded("Maximiliana " + std::to_string(row), 20, 'M'),
                                              "199", "199.5", "120.25", Padded("left-handed ", 30, 'm'), ""};
    keys(0, row) = static_cast<int16_t>(row);
    keys(1, row) = static_cast<int16_t>(athlete);
    keys(3, row) = 9;
    keys(4, row) = static_cast<int16_t>(row % kTestCount);
    keys(5, row) = 1;
    for (int column = 0; column <= 8; ++column) values(column, row) = -2147483000 + row * 10 + column;
  }
  std::vector<FormattedRow> rows;
  for (int row = 1; row <= kRows; ++row) rows.push_back(FormatRow(keys, values, row, athletes, tests));

  std::vector<WideReport> reports;
  reports.push_back({"finish page", ResultReport(WideHeading(), {}, 1, rows), nullptr});
  reports.push_back({"splits page", ResultReport(WideHeading(), {}, 2, rows), nullptr});
  reports.push_back({"ranking", ResultReport(WideHeading(), {{0, "Rank Zozezov"}}, 1, rows), nullptr});
  reports.push_back({"start list", StartListReport(WideHeading(), tests, athletes), nullptr});

  std::vector<SeasonHistory> histories;
  for (int i = 0; i < 12; ++i) {
    SeasonHistory history;
    history.name = Padded("Sprinters of the north ", 30, 'x') + "_0" + std::to_string(1 + i % 9) + "-14-2025_11_05_AM_.txt";
    history.when = {2025, 1 + i % 12, 14, 11, 5, 0};
    RowValues row;
    row.keys = {1, 107, 0, 9, 1, 1};
    for (int column = 0; column <= 8; ++column) row.values[static_cast<size_t>(column)] = 12000 + 37 * i - column;
    history.rows.push_back(row);
    histories.push_back(history);
  }
  const Season season = MakeSeason(histories, 107, 1);
  for (int page : {1, 2}) {
    SeasonPrintout printout =
        SeasonReport(WideHeading(), season, page, athletes[107][1], tests[1]);
    reports.push_back({page == 1 ? "season, finish page" : "season, splits page", std::move(printout.lines),
                       std::make_shared<Figure>(printout.chart)});
  }
  return reports;
}

// Hands a report to a printer as the program does.
inline void SendTo(Printer& printer, const WideReport& report, const std::string& fallbackPdfPath) {
  printer.StartDocument(fallbackPdfPath);
  printer.SetFont(10, false);
  for (const ReportLine& line : report.lines) {
    for (const PlacedText& placed : line) printer.PrintAt(placed.mm, placed.text);
    printer.EndLine();
  }
  if (report.figure) printer.PrintFigure(*report.figure);
}

}  // namespace rc::test
