// The printed reports laid out as lines of texts at millimetre positions,
// made from what they show; the printer only puts them on paper.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/Tables.h"
#include "views/FormattedRow.h"

namespace rc {

struct PlacedText {
  double mm = 0;
  std::string text;
};
using ReportLine = std::vector<PlacedText>;

// The heading block both reports start with.
struct ReportHeading {
  std::string title, language, groupFileName, date;
};

// The result table: the heading block at 20 mm, the line under it ("Rank
// Zozezov", a profile's athlete line, or none), the column headings of the
// page, then one line per row.
std::vector<ReportLine> ResultReport(const ReportHeading& heading, const ReportLine& underHeading, int splitPage,
                                     const std::vector<FormattedRow>& rows);

// The start list: the heading block at the left edge, the ten test names and
// one line per listed athlete.
std::vector<ReportLine> StartListReport(const ReportHeading& heading,
                                        const std::array<std::string, kTestCount>& testNames,
                                        const AthleteTableType& athletes);

}  // namespace rc
