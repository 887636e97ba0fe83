// The season on paper: the heading block, the athlete and the test, the
// table of every result of the season (no page of it left out) with the
// columns of the current page, then the chart.
#pragma once

#include <string>
#include <vector>

#include "reports/ReportLayout.h"
#include "base/Platform.h"
#include "views/SeasonRows.h"

namespace rc {

struct SeasonPrintout {
  std::vector<ReportLine> lines;
  Figure chart;  // in millimetres; no points when the season has no results
};

SeasonPrintout SeasonReport(const ReportHeading& heading, const Season& season, int splitPage,
                            const std::string& athleteName, const std::string& testName);

}  // namespace rc
