#include <gtest/gtest.h>

#include <filesystem>

#include "support/TestForm.h"

namespace rc::test {
namespace {

using Document = std::vector<std::vector<PrintedText>>;

// One printed line as "mm:text|mm:text".
std::string Render(const std::vector<PrintedText>& line) {
  std::string out;
  for (const auto& part : line) {
    if (!out.empty()) out += "|";
    out += std::to_string(static_cast<int>(part.mm)) + ":" + part.text;
  }
  return out;
}

std::vector<std::string> Lines(const Document& document) {
  std::vector<std::string> out;
  for (const auto& line : document) out.push_back(Render(line));
  return out;
}

class PrintingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.Load();
    form().GroupFileName = "Sprinters.txt";
    form().AthleteTable[3] = {"3", "Lee Ray", "14", "160", "48", "", ""};
    form().AthleteTable[12] = {"12", "Kim Doe", "15", "", "50", "x", ""};
    form().TestNames[0] = "40 m dash";
    t.clock.now = {2026, 12, 5, 14, 7, 33};
  }
  Form1& form() { return t.form(); }
  const Document& LastDocument() { return t.printer.documents.back(); }
  void AddTimedRow(int row, int athlete, int test, int finish, int split1) {
    form().ResultKeys(0, row) = static_cast<int16_t>(row);
    form().ResultKeys(1, row) = static_cast<int16_t>(athlete);
    form().ResultKeys(4, row) = static_cast<int16_t>(test);
    form().ResultKeys(5, row) = 1;
    form().ResultTimes(0, row) = finish;
    form().ResultTimes(1, row) = split1;
  }
  TestForm t;
};

TEST_F(PrintingTest, StartListPrintsHeaderTenEventNamesAndListedAthletes) {
  form().AthleteTable[250 % 200] = {"250", "Too High", "", "", "", "", ""};  // row 50 holding 250: not listed
  form().StartListShown = 1;
  form().PrintC_Click();
  ASSERT_EQ(t.printer.finished, 1);
  EXPECT_EQ(t.printer.fontPoints, 10.0);
  EXPECT_FALSE(t.printer.fontBold);
  const std::vector<std::string> expected = {
      "0:         ", "0:         ", "0:         ",
      "0:Tamsel Timing  RI Vevadid Edarod", "0:Language", "0:Group  =  Sprinters.txt", "0:Date  =  12-05-2026",
      "0:         ",
      "0:EventName 0  =  40 m dash", "0:EventName 1  =  ", "0:EventName 2  =  ", "0:EventName 3  =  ",
      "0:EventName 4  =  ", "0:EventName 5  =  ", "0:EventName 6  =  ", "0:EventName 7  =  ",
      "0:EventName 8  =  ", "0:EventName 9  =  ",
      "0:         ",
      "0:Athlete #  =   3    Name  =  Lee Ray    Age  =  14    Height  =  160    Weight  =  48    Misc  =  ",
      "0:Athlete #  =   12    Name  =  Kim Doe    Age  =  15    Height  =      Weight  =  50    Misc  =  x",
  };
  EXPECT_EQ(Lines(LastDocument()), expected);
  EXPECT_EQ(form().PrintBlinkCount, 20);
  EXPECT_EQ(t.printer.fallbackPaths.back(), PathIn(t.folder / "Reports", "Sprinters_12-05-2026_2_07_PM_.pdf"));

  // A report of the same minute goes beside the first, never over it.
  std::filesystem::create_directories(t.folder / "Reports");
  WriteBytes(t.folder / "Reports/Sprinters_12-05-2026_2_07_PM_.pdf", "%PDF");
  WriteBytes(t.folder / "Reports/Sprinters_12-05-2026_2_07_PM__2.pdf", "%PDF");
  form().PrintC_Click();
  EXPECT_EQ(t.printer.fallbackPaths.back(), PathIn(t.folder / "Reports", "Sprinters_12-05-2026_2_07_PM__3.pdf"));
}

TEST_F(PrintingTest, ResultTableOnBothPages) {
  AddTimedRow(1, 3, 0, 6123, 3001);
  AddTimedRow(2, 12, 0, 5999, 0);
  form().ResultTimes(3, 2) = 1500;  // SPLIT3 of row 2
  form().ResultCount = 2;
  form().StartListShown = 0;
  form().SplitPage = 1;
  form().PrintC_Click();
  auto page1 = Lines(LastDocument());
  ASSERT_EQ(page1.size(), 17u);
  EXPECT_EQ(page1[3], "20:Tamsel Timing  RI Vevadid Edarod");
  EXPECT_EQ(page1[6], "20:Date  =  12-05-2026");
  EXPECT_EQ(page1[7], "0:         ");  // neither rank nor profile line
  EXPECT_EQ(page1[10], "20:SEQ|30:ATH #|50:ATH NAME|85:TEST ID|105:EVENT NAME|155:FINISH|175:SPLIT1|195:SPLIT2");
  EXPECT_EQ(page1[11], "155:SCORE");
  EXPECT_EQ(page1[15], "20:1|30:3|50:Lee Ray|85:0|105:40 m dash|155:6.123|175:3.001|195:");
  EXPECT_EQ(page1[16], "20:2|30:12|50:Kim Doe|85:0|105:40 m dash|155:5.999|175:|195:");
  EXPECT_EQ(form().PrintBlinkCount, 0);

  form().SplitPage = 2;
  form().PrintC_Click();
  auto page2 = Lines(LastDocument());
  ASSERT_EQ(page2.size(), 17u);
  EXPECT_EQ(page2[10], "20:SEQ|30:ATH #|50:ATH NAME|85:SPLIT3|105:SPLIT4|125:SPLIT5|145:SPLIT6|165:SPLIT7|185:SPLIT8");
  EXPECT_EQ(page2[11], "0:         ");
  EXPECT_EQ(page2[16], "20:2|30:12|50:Kim Doe|85:1.500|105:|125:|145:|165:|185:");
}

TEST_F(PrintingTest, RankAndProfileHeadingLines) {
  AddTimedRow(1, 12, 0, 6123, 0);
  form().ResultCount = 1;
  form().StartListShown = 0;

  form().RankMode = 1;
  form().PrintC_Click();
  EXPECT_EQ(Lines(LastDocument())[7], "0:Rank Zozezov");

  form().RankMode = 0;
  form().ViewMode = 1;
  form().RankCount = 1;
  form().RankKeys(1, 1) = 12;
  form().Text_Athlete.SetText("12");
  form().PrintC_Click();
  EXPECT_EQ(Lines(LastDocument())[7],
            "20:Athlete #  =   12    Name  =  Kim Doe    Age  =  15    Height  =      Weight  =  50    Misc  =  x");

  form().Text_Athlete.SetText("7.5");  // names no row: no athlete line
  form().PrintC_Click();
  EXPECT_EQ(Lines(LastDocument())[7], "0:         ");
}

TEST_F(PrintingTest, PrintLeavesInstructionsAndReportsWhereAPdfWent) {
  form().InstructionsShown = 1;
  form().Command_Instructions.SetBackColour(ActiveButtonColour);
  t.printer.endMessage = "No Printer Found. Saved As Reports/x.pdf";
  form().StartListShown = 0;
  form().PrintC_Click();
  EXPECT_EQ(form().InstructionsShown, 0);
  EXPECT_EQ(form().Command_Instructions.BackColour(), Colour::ButtonFace());
  ASSERT_EQ(t.dialogs.messages.size(), 1u);
  EXPECT_EQ(t.dialogs.messages[0], "No Printer Found. Saved As Reports/x.pdf");
}

}  // namespace
}  // namespace rc::test
