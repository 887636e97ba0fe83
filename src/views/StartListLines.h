// The lines of the start-list screen: the group, the date, the ten test names
// and one line per listed athlete, in athlete number order.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/Tables.h"

namespace rc {

std::vector<std::string> StartListLines(const std::string& groupFileName, const std::string& date,
                                        const std::array<std::string, kTestCount>& testNames,
                                        const AthleteTableType& athletes);

}  // namespace rc
