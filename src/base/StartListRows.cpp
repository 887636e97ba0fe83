#include "base/StartListRows.h"

#include "base/Numbers.h"

namespace rc {

std::optional<int> AthleteRowOf(std::string_view number) {
  double value = 0;
  if (!ParseWholeNumber(number, value)) return std::nullopt;
  const double row = RoundHalfEven(value);
  if (!(row >= 0 && row < kAthleteRows)) return std::nullopt;
  return static_cast<int>(row);
}

bool IsListedAthlete(const AthleteRow& row) { return !row[0].empty() && NumericValue(row[0]) < kAthleteRows; }

std::string ListedNumber(const AthleteRow& row) { return FormatSignedNumber(NumericValue(row[0])); }

std::string AthleteNamed(const AthleteRow& row) { return row[0] + (row[1].empty() ? "" : " " + row[1]); }

std::string AthleteLine(const AthleteRow& row, AthleteLineFor where) {
  return "Athlete #  =  " + ListedNumber(row) + (where == AthleteLineFor::Paper ? " " : "") +
         "   Name  =  " + row[1] + "    Age  =  " + row[2] + "    Height  =  " + row[3] + "    Weight  =  " + row[4] +
         "    Misc  =  " + row[5];
}

}  // namespace rc
