// Print: the report of the screen shown, on the default printer or as a PDF
// in Reports/ named like a history.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "base/Messages.h"
#include "support/SeasonFixture.h"
#include "shell/TeamFixture.h"

namespace rc::test {
namespace {

using Document = std::vector<std::vector<PrintedText>>;

// The texts of a printed line, joined as "mm:text|mm:text".
std::string Rendered(const std::vector<PrintedText>& line) {
  std::string out;
  for (const PrintedText& part : line) {
    if (!out.empty()) out += "|";
    out += std::to_string(static_cast<int>(part.mm)) + ":" + part.text;
  }
  return out;
}

std::string TextAtMm(const std::vector<PrintedText>& line, double mm) {
  for (const PrintedText& text : line) {
    if (text.mm == mm) return text.text;
  }
  return "";
}

constexpr const char* kWholePdf = "%PDF-1.4\n1 0 obj\n<< >>\nendobj\ntrailer\n<< >>\n%%EOF\n";

// Group Sprinters (athletes 3 and 12) with a history of two timed rows.
struct Sprinters : Coach {
  static constexpr const char* kHistory = "Sprinters_01-15-2024_10_05_AM_.txt";
  Sprinters() : Coach(Start::Later) {
    PutGroup("Sprinters.txt", {{"3", "Lee Ray", "14", "160", "48"}, {"12", "Kim Doe", "15", "", "50", "x"}},
             {"40 m dash"});
    PutHistory(kHistory, {{1, 3, 0, 1, 0, 1, {"6.123", "3.001"}}, {2, 12, 0, 1, 0, 1, {"5.999", "", "", "1.500"}}});
    StartProgram();
    PickGroup("Sprinters.txt");
    clock.now = {2026, 12, 5, 14, 7, 33};
  }
  const Document& LastDocument() const { return printer.documents.back(); }
  std::string PrintedLine(size_t k) const { return Rendered(LastDocument().at(k)); }
};

TEST(Printing, TheStartListBlinksThePrintButtonAndGoesBesideEarlierReports) {
  Sprinters c;
  c.Press(c.form.PrintC);
  ASSERT_EQ(c.printer.finished, 1);
  EXPECT_EQ(c.printer.fontPoints, 10.0);
  EXPECT_FALSE(c.printer.fontBold);
  ASSERT_EQ(c.LastDocument().size(), 21u);  // the layout: StartListReport (tests/reports)
  EXPECT_EQ(c.PrintedLine(5), "0:Group  =  Sprinters.txt");
  EXPECT_EQ(c.PrintedLine(6), "0:Date  =  12-05-2026");
  EXPECT_EQ(c.PrintedLine(8), "0:EventName 0  =  40 m dash");
  EXPECT_EQ(c.PrintedLine(20),
            "0:Athlete #  =   12    Name  =  Kim Doe    Age  =  15    Height  =      Weight  =  50    Misc  =  x");
  EXPECT_EQ(c.printer.fallbackPaths.back(),
            PathIn((c.ProgramFolder() / "Reports").string(), "Sprinters_12-05-2026_2_07_PM_.pdf"));

  // The Print button blinks for ten seconds after a start list, then rests unlit.
  std::string blinks;
  for (int tick = 0; tick < 22; ++tick) {
    c.Tick();
    blinks += c.Lit(c.form.PrintC) ? '*' : '.';
  }
  EXPECT_EQ(blinks, "*.*.*.*.*.*.*.*.*.*...");

  // A report of the same minute goes beside the first, never over it.
  c.Write(c.ProgramFolder() / "Reports" / "Sprinters_12-05-2026_2_07_PM_.pdf", "%PDF");
  c.Write(c.ProgramFolder() / "Reports" / "Sprinters_12-05-2026_2_07_PM__2.pdf", "%PDF");
  c.Press(c.form.PrintC);
  EXPECT_EQ(c.printer.fallbackPaths.back(),
            PathIn((c.ProgramFolder() / "Reports").string(), "Sprinters_12-05-2026_2_07_PM__3.pdf"));
}

TEST(Printing, TheResultTableOnThePageShown) {
  Sprinters c;
  c.PickHistory(Sprinters::kHistory);
  c.Press(c.form.PrintC);
  ASSERT_EQ(c.LastDocument().size(), 17u);  // the layout: ResultReport (tests/reports)
  EXPECT_EQ(c.PrintedLine(5), "20:Group  =  Sprinters.txt");
  EXPECT_EQ(c.PrintedLine(7), "0:         ");  // neither a ranking's nor a profile's line
  EXPECT_EQ(c.PrintedLine(10).rfind("20:SEQ|30:ATH #|50:ATH NAME|85:TEST ID|", 0), 0u);
  EXPECT_EQ(c.PrintedLine(15), "20:1|30:3|50:Lee Ray|85:0|105:40 m dash|155:6.123|175:3.001|195:");
  c.Tick();
  EXPECT_FALSE(c.Lit(c.form.PrintC)) << "only the start list blinks the button";

  c.Press(c.form.Command_Split);
  c.Press(c.form.PrintC);
  EXPECT_EQ(c.PrintedLine(10).rfind("20:SEQ|30:ATH #|50:ATH NAME|85:SPLIT3|", 0), 0u);
  EXPECT_EQ(c.PrintedLine(16), "20:2|30:12|50:Kim Doe|85:1.500|105:|125:|145:|165:|185:");
}

TEST(Printing, ARankingAndAProfileNameWhatWasAskedFor) {
  Sprinters c;
  c.PickHistory(Sprinters::kHistory);
  c.Press(c.form.Command_SortRank);
  c.Type(c.form.Text_Athlete, "0");
  c.Press(c.form.Command_Enter);
  c.Press(c.form.PrintC);
  EXPECT_EQ(c.PrintedLine(7), "0:Rank Zozezov");
  ASSERT_EQ(c.LastDocument().size(), 18u);
  EXPECT_EQ(c.PrintedLine(16).rfind("20:2|30:12|", 0), 0u) << "ranked: 5.999 first";
  EXPECT_EQ(c.PrintedLine(17).rfind("20:1|30:3|", 0), 0u);

  c.Press(c.form.SortData);
  c.Type(c.form.Text_Athlete, "12");
  c.Press(c.form.Command_Enter);
  c.Type(c.form.Text_Athlete, "3");  // typed since: the profile is still athlete 12's
  c.Press(c.form.PrintC);
  EXPECT_EQ(c.PrintedLine(7),
            "20:Athlete #  =   12    Name  =  Kim Doe    Age  =  15    Height  =      Weight  =  50    Misc  =  x");
  ASSERT_EQ(c.LastDocument().size(), 17u);
  EXPECT_EQ(c.PrintedLine(16).rfind("20:2|30:12|", 0), 0u);

  c.Type(c.form.Text_Athlete, "7.5");  // names no row: no athlete line
  c.Press(c.form.Command_Enter);
  c.Press(c.form.PrintC);
  EXPECT_EQ(c.PrintedLine(7), "0:         ");
}

// Under the instructions, Print prints what they cover; they stay on screen.
TEST(Printing, UnderTheInstructionsWhatTheyCoverIsPrinted) {
  for (bool startList : {true, false}) {
    SCOPED_TRACE(startList ? "start list" : "results");
    Sprinters c;
    if (!startList) c.PickHistory(Sprinters::kHistory);
    c.Press(c.form.Command_Instructions);
    const auto instructions = c.CanvasLines();
    c.printer.savedPdf = kWholePdf;
    c.Press(c.form.PrintC);
    EXPECT_EQ(c.PrintedLine(8), startList ? "0:EventName 0  =  40 m dash" : "0:         ");
    EXPECT_EQ(c.LastDocument().size(), startList ? 21u : 17u);
    EXPECT_TRUE(c.Lit(c.form.Command_Instructions));
    EXPECT_EQ(c.CanvasLines(), instructions);
    EXPECT_EQ(c.Messages(), std::vector<std::string>{kReportSavedAsMessage + c.printer.fallbackPaths.back()})
        << "where the PDF went";
  }
}

// Without a printer the report is said saved only once its PDF is seen whole
// on disk; a PDF a full disk cut short or left empty is removed and the coach
// told the write failed, with no word of a report saved.
TEST(Printing, APdfIsSaidSavedOnlyWhenItIsWholeOnDisk) {
  const struct {
    const char* what;
    std::string bytes;
    bool whole;
  } cases[] = {
      {"whole", kWholePdf, true},
      {"whole, ending without an end of line", "%PDF-1.4\n%%EOF", true},
      {"empty: the disk was full", "", false},
      {"cut short", std::string(kWholePdf).substr(0, 20), false},
      {"its end mark only part written", "%PDF-1.4\n%%EO", false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    Sprinters c;
    c.printer.savedPdf = test.bytes;
    c.Press(c.form.PrintC);
    ASSERT_EQ(c.printer.fallbackPaths.size(), 1u);
    const std::filesystem::path pdf = c.printer.fallbackPaths[0];
    if (test.whole) {
      EXPECT_EQ(c.Messages(), std::vector<std::string>{kReportSavedAsMessage + pdf.string()});
      EXPECT_TRUE(std::filesystem::exists(pdf));
    } else {
      EXPECT_EQ(c.Messages(), std::vector<std::string>{kErrorWritingFileMessage});
      EXPECT_FALSE(std::filesystem::exists(pdf)) << "a broken report left behind";
    }
  }
  // A PDF the printer says it saved but that is not there at all.
  Sprinters c;
  c.printer.outcome = {PrintOutcome::Kind::SavedAsPdf, {}, (c.ProgramFolder() / "Reports" / "gone.pdf").string()};
  c.Press(c.form.PrintC);
  EXPECT_EQ(c.Messages(), std::vector<std::string>{kErrorWritingFileMessage});
}

// The season on paper: the table with every row (not only the page on
// screen) and the chart below it, better up.
TEST(Printing, ASeasonPrintsItsTableThenTheChart) {
  Coach c(Coach::Start::Later);
  WriteSeasonFixture(c.ProgramFolder());
  c.StartProgram();
  ShowSeasonOf(c, "7", "1");
  c.ScrollTo(0);
  c.clock.now = {2026, 12, 5, 14, 7, 33};
  c.Press(c.form.PrintC);

  ASSERT_EQ(c.printer.finished, 1);
  const auto& lines = c.printer.documents.back();
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(TextAtMm(lines[5], 20), "Group  =  Sprinters.txt");
  EXPECT_EQ(TextAtMm(lines[6], 20), "Date  =  12-05-2026");
  EXPECT_EQ(TextAtMm(lines[7], 20), "Season  ATH # 7 Kim Doe    TEST ID 1 Shuttle run");
  auto headings = std::find_if(lines.begin(), lines.end(), [](const auto& line) { return TextAtMm(line, 20) == "DATE"; });
  ASSERT_NE(headings, lines.end());
  EXPECT_EQ(TextAtMm(*headings, 105), "FINISH");
  EXPECT_EQ(TextAtMm(*headings, 120), "CHANGE");
  EXPECT_EQ(TextAtMm(*headings, 134), "%");
  EXPECT_EQ(TextAtMm(*headings, 147), "TREND");
  // Every row of the season, in its order, with the value, change and mark.
  auto row = headings + 2;
  for (const SeasonLine& want : kAthlete7Test1) {
    ASSERT_NE(row, lines.end());
    EXPECT_EQ(TextAtMm(*row, 20), want.date);
    EXPECT_EQ(TextAtMm(*row, 42), want.history);
    EXPECT_EQ(TextAtMm(*row, 105), want.value);
    EXPECT_EQ(TextAtMm(*row, 120), want.change);
    EXPECT_EQ(TextAtMm(*row, 134), want.percent);
    EXPECT_EQ(TextAtMm(*row, 147), want.trend);
    EXPECT_EQ(TextAtMm(*row, 160), want.best ? "BEST" : "");
    ++row;
  }

  // The chart comes after the last line of the table, in millimetres on the page.
  ASSERT_EQ(c.printer.figures.size(), 1u);
  const auto& printed = c.printer.figures[0];
  EXPECT_EQ(printed.afterLines, lines.size());
  const Figure& chart = printed.figure;
  EXPECT_EQ(chart.x, 20.0);
  EXPECT_LE(chart.x + chart.width, 200.0);
  std::vector<const SeasonLine*> measured;
  for (const SeasonLine& line : kAthlete7Test1) {
    if (line.measured) measured.push_back(&line);
  }
  ASSERT_EQ(chart.points.size(), measured.size());
  for (size_t i = 0; i < chart.points.size(); ++i) {
    const FigurePoint& p = chart.points[i];
    EXPECT_GE(p.x, 0);
    EXPECT_LE(p.x, chart.width);
    EXPECT_GE(p.y, 0);
    EXPECT_LE(p.y, chart.height);
    EXPECT_EQ(p.filled, measured[i]->best);
    if (i > 0) {
      EXPECT_GT(p.x, chart.points[i - 1].x);
    }
  }
  // Fastest highest: 11.950 (points 3 and 4) above 12.500 (point 0).
  EXPECT_LT(chart.points[3].y, chart.points[0].y);
  EXPECT_EQ(chart.points[3].y, chart.points[4].y);
  auto labelled = [&](const std::string& text) {
    return std::any_of(chart.texts.begin(), chart.texts.end(), [&](const FigureText& t) { return t.text == text; });
  };
  EXPECT_TRUE(labelled("TIME IN SECONDS, FASTER UP"));
  EXPECT_TRUE(labelled("BEST 12-31-2025"));
  EXPECT_TRUE(labelled("GROUP AVERAGE"));
  EXPECT_TRUE(labelled("Sep 2025"));
  EXPECT_TRUE(labelled("Jan 2026"));
  // The group's average, lighter, as on the screen.
  EXPECT_TRUE(std::any_of(chart.lines.begin(), chart.lines.end(), [](const FigureLine& l) { return l.light; }));
}

}  // namespace
}  // namespace rc::test
