// The group start-list file as bytes: built from the start list, and parsed
// back into what a read loads, in the order it loads it.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/Tables.h"

namespace rc {

std::string BuildGroupFileBytes(const std::string& groupFileName, const std::string& date,
                                const std::array<std::string, kTestCount>& testNames,
                                const AthleteTableType& athletes);

struct GroupFileContents {
  struct Athlete {
    int row = 0;                        // 0..199
    std::array<std::string, 6> fields;  // athlete fields 0..5, trimmed
  };
  bool hasStart = false;               // false: the file holds no "START" line
  std::vector<std::string> testNames;  // the names read, at most ten
  std::vector<Athlete> athletes;       // in file order, each row once
  // Athlete lines whose number field is not wholly a number naming a row
  // (base/StartListRows.h, AthleteRowOf), and later lines for a row already
  // read: read past and left out, so the athletes after them still load.
  // Lines of blanks and commas are no athletes and are not listed.
  struct LeftOut {
    int lineNumber = 0;  // in the file, counting from 1
    std::string text;    // the line, without the blanks and separators at its end; a long
                         // one only its beginning and "…" (QuotedBeginning)
  };
  std::vector<LeftOut> leftOut;
  // The file ended inside the test names or before the group line: whatever
  // was read up to there is above.
  bool readError = false;
};

GroupFileContents ParseGroupFile(std::string_view bytes);

}  // namespace rc
