#include <gtest/gtest.h>

#include "files/CsvFormat.h"

namespace rc::test {
namespace {

TEST(CsvFormat, TextIsQuotedGuardedAndUtf8NumbersAsWritten) {
  struct Case {
    CsvCell cell;
    const char* bytes;  // the cell's field as written
  };
  const Case cases[] = {
      {CsvText("Kim"), "\"Kim\""},
      {CsvText(""), "\"\""},
      {CsvText("a,b"), "\"a,b\""},
      {CsvText("say \"hi\""), "\"say \"\"hi\"\"\""},
      {CsvText("two\r\nlines"), "\"two\r\nlines\""},
      {CsvText("Zo\xEB \x80"), "\"Zo\xC3\xAB \xE2\x82\xAC\""},  // Windows-1252 to UTF-8
      {CsvText("=1+1"), "\"'=1+1\""},
      {CsvText("+1"), "\"'+1\""},
      {CsvText("-1"), "\"'-1\""},
      {CsvText("@x"), "\"'@x\""},
      {CsvText("\tx"), "\"'\tx\""},
      {CsvText("\rx"), "\"'\rx\""},
      {CsvText("a=b"), "\"a=b\""},   // only the first character counts
      {CsvText(" =x"), "\" =x\""},
      {CsvNumber("-0.120"), "-0.120"},  // the program's own numbers are numbers
      {CsvNumber("2026-03-14"), "2026-03-14"},
      {CsvNumber(""), ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BuildCsvBytes({{c.cell}}), std::string("\xEF\xBB\xBF") + c.bytes + "\r\n") << c.cell.text;
  }
  EXPECT_EQ(BuildCsvBytes({{CsvText("a"), CsvNumber("1")}, {CsvNumber(""), CsvText("b")}}),
            "\xEF\xBB\xBF\"a\",1\r\n,\"b\"\r\n");
}

}  // namespace
}  // namespace rc::test
