#include <gtest/gtest.h>

#include "files/CsvFormat.h"

namespace rc::test {
namespace {

TEST(CsvFormat, TextIsQuotedGuardedAndUtf8NumbersAsWritten) {
  struct Case {
    TableCell cell;
    const char* bytes;  // the cell's field as written
  };
  const Case cases[] = {
      {TextCell("Kim"), "\"Kim\""},
      {TextCell(""), "\"\""},
      {TextCell("a,b"), "\"a,b\""},
      {TextCell("say \"hi\""), "\"say \"\"hi\"\"\""},
      {TextCell("two\r\nlines"), "\"two\r\nlines\""},
      {TextCell("Zo\xEB \x80"), "\"Zo\xC3\xAB \xE2\x82\xAC\""},  // Windows-1252 to UTF-8
      {TextCell("=1+1"), "\"'=1+1\""},
      {TextCell("+1"), "\"'+1\""},
      {TextCell("-1"), "\"'-1\""},
      {TextCell("@x"), "\"'@x\""},
      {TextCell("\tx"), "\"'\tx\""},
      {TextCell("\rx"), "\"'\rx\""},
      {TextCell("a=b"), "\"a=b\""},   // only the first character counts
      {TextCell(" =x"), "\" =x\""},
      {NumberCell("-0.120"), "-0.120"},  // the program's own numbers are numbers
      {NumberCell("2026-03-14"), "2026-03-14"},
      {NumberCell(""), ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BuildCsvBytes({{c.cell}}), std::string("\xEF\xBB\xBF") + c.bytes + "\r\n") << c.cell.text;
  }
  EXPECT_EQ(BuildCsvBytes({{TextCell("a"), NumberCell("1")}, {NumberCell(""), TextCell("b")}}),
            "\xEF\xBB\xBF\"a\",1\r\n,\"b\"\r\n");
}

}  // namespace
}  // namespace rc::test
