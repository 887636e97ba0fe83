// CSV cells no table of the program holds (line breaks) and every formula
// start, read back by Python's csv module.
#include <gtest/gtest.h>

#include "files/CheckCsv.h"
#include "files/CsvFormat.h"
#include "support/TempFolder.h"

namespace rc::test {
namespace {

TEST(CsvRoundTrip, PythonsCsvModuleReadsBackEveryCell) {
  TempFolder out;
  WriteBytes(out.Path() / "cells.csv",
             BuildCsvBytes({{TextCell("plain"), TextCell("comma, inside"), TextCell("say \"hi\""),
                             TextCell("two\r\nlines"), TextCell("lf\nonly"), TextCell("Zo\xEB \x80 \x8E"),
                             TextCell("=SUM(A1)"), TextCell("+1"), TextCell("-2"), TextCell("@me"), TextCell("\tTab"),
                             TextCell("\rCR"), NumberCell("-0.120"), NumberCell(""), TextCell("")}}));
  const auto [status, report] = CheckCsvFiles(out.Path(), {"cells.csv"});
  EXPECT_EQ(status, 0) << report;
}

}  // namespace
}  // namespace rc::test
