/*
 * Builds the printed reports as data: a list of lines, each a list of texts at millimetre
 * positions, with no printer involved. HeadingBlock gives both reports their opening seven lines,
 * at 20 mm for the result table and at 0 mm for the start list. ResultReport then adds the line
 * under the heading, the column headings of the current page and one line per given row.
 * StartListReport adds the test names and the listed athletes.
 */
#include "reports/ReportLayout.h"

#include "base/StartListRows.h"

namespace rc {
namespace {

constexpr const char* kBlankLine = "         ";

void Blank(std::vector<ReportLine>& lines, int count) {
  // A blank line is one piece of spaces at 0 mm, matching the printed blank lines.
  for (int i = 0; i < count; ++i) lines.push_back({{0, kBlankLine}});
}

// Always seven lines: three blanks, then the title, language, group and date.
std::vector<ReportLine> HeadingBlock(const ReportHeading& heading, double mm) {
  std::vector<ReportLine> lines;
  Blank(lines, 3);
  lines.push_back({{mm, heading.title}});
  lines.push_back({{mm, heading.language}});
  lines.push_back({{mm, "Group  =  " + heading.groupFileName}});
  lines.push_back({{mm, "Date  =  " + heading.date}});
  return lines;
}

}  // namespace

std::vector<ReportLine> ResultReport(const ReportHeading& heading, const ReportLine& underHeading, int splitPage,
                                     const std::vector<FormattedRow>& rows) {
  std::vector<ReportLine> lines = HeadingBlock(heading, 20);
  // An empty underHeading adds no line at all, so the rows then start one line higher.
  if (!underHeading.empty()) lines.push_back(underHeading);
  Blank(lines, 3);
  // The finish page uses two heading lines and the splits page uses one heading line plus a blank,
  // so rows begin at the same line either way.
  if (splitPage == 1) {
    lines.push_back({{20, "SEQ"},   {30, "ATH #"},       {50, "ATH NAME"}, {85, "TEST ID"},
                     {105, "EVENT NAME"}, {155, "FINISH"}, {175, "SPLIT1"},  {195, "SPLIT2"}});
    lines.push_back({{155, "SCORE"}});
  } else {
    lines.push_back({{20, "SEQ"},     {30, "ATH #"},   {50, "ATH NAME"}, {85, "SPLIT3"}, {105, "SPLIT4"},
                     {125, "SPLIT5"}, {145, "SPLIT6"}, {165, "SPLIT7"},  {185, "SPLIT8"}});
    Blank(lines, 1);
  }
  Blank(lines, 3);
  for (const FormattedRow& row : rows) {
    const RowTextSet& t = row.texts;
    // Rows keep the order they are given in and are not capped here.
    ReportLine line = {{20, t.Seq}, {30, t.AthleteNo}, {50, t.AthleteName}};
    if (splitPage == 1) {
      line.insert(line.end(), {{85, t.TestId}, {105, t.EventName}, {155, row.cells[0]}, {175, row.cells[1]},
                               {195, row.cells[2]}});
    } else {
      // Splits 3 to 8 land at 85, 105, … 185 mm, the same places as their headings.
      for (int k = 3; k <= 8; ++k) line.push_back({85 + 20.0 * (k - 3), row.cells[static_cast<size_t>(k)]});
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<ReportLine> StartListReport(const ReportHeading& heading,
                                        const std::array<std::string, kTestCount>& testNames,
                                        const AthleteTableType& athletes) {
  std::vector<ReportLine> lines = HeadingBlock(heading, 0);
  Blank(lines, 1);
  for (int i = 0; i < kTestCount; ++i) {
    lines.push_back({{0, "EventName " + std::to_string(i) + "  =  " + testNames[static_cast<size_t>(i)]}});
  }
  Blank(lines, 1);
  for (const AthleteRow& row : athletes) {
    // Athletes that are not listed are skipped.
    if (IsListedAthlete(row)) lines.push_back({{0, AthleteLine(row, AthleteLineFor::Paper)}});
  }
  return lines;
}

}  // namespace rc
