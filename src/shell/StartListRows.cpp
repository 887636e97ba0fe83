#include "shell/StartListRows.h"

#include "shell/Numbers.h"

namespace rc {

bool IsListedAthlete(const AthleteRow& row) { return !row[0].empty() && NumericValue(row[0]) < kAthleteRows; }

std::string AthleteLine(const AthleteRow& row, AthleteLineFor where) {
  return "Athlete #  =  " + FormatSignedNumber(NumericValue(row[0])) + (where == AthleteLineFor::Paper ? " " : "") +
         "   Name  =  " + row[1] + "    Age  =  " + row[2] + "    Height  =  " + row[3] + "    Weight  =  " + row[4] +
         "    Misc  =  " + row[5];
}

}  // namespace rc
