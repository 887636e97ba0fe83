#include "views/StartListLines.h"

#include "base/StartListRows.h"

namespace rc {
namespace {

const std::string kNineBlanks(9, ' ');

}  // namespace

std::vector<std::string> StartListLines(const std::string& groupFileName, const std::string& date,
                                        const std::array<std::string, kTestCount>& testNames,
                                        const AthleteTableType& athletes) {
  std::vector<std::string> lines = {"Group  = " + groupFileName, "Date  =  " + date, kNineBlanks};
  for (int k = 0; k < kTestCount; ++k) {
    lines.push_back("EventName " + std::to_string(k) + "  =  " + testNames[static_cast<size_t>(k)]);
  }
  lines.push_back(kNineBlanks);
  for (const AthleteRow& athlete : athletes) {
    if (IsListedAthlete(athlete)) lines.push_back(AthleteLine(athlete, AthleteLineFor::Screen));
  }
  return lines;
}

}  // namespace rc
