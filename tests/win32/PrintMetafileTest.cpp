// Both printed reports drawn by the Windows printer into enhanced metafiles,
// one a page, and read back record by record: every text must stand where
// the shared page layout puts it for the Linux edition too, in tenths of a
// millimetre from the paper's corner.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "reports/ReportLayout.h"
#include "support/SeasonFixture.h"
#include "base/Messages.h"
#include "support/Coach.h"
#include "support/Fakes.h"
#include "support/TempFolder.h"
#include "win32/GdiPrinter.h"
#include "win32/MetafileTarget.h"
#include "win32/WideText.h"

namespace rc::test {
namespace {

struct DrawnText {
  long x, y;  // logical units
  std::string text;
};

struct DrawnPage {
  SIZE frameMm{};
  int mapMode = 0;
  SIZE windowExtent{}, viewportExtent{};
  std::vector<DrawnText> texts;
  std::vector<POINTL> lineEnds;   // where each line drawn ends
  std::vector<RECTL> rectangles;  // a chart's points
};

int CALLBACK ReadRecord(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM data) {
  auto& page = *reinterpret_cast<DrawnPage*>(data);
  switch (record->iType) {
    case EMR_SETMAPMODE:
      page.mapMode = static_cast<int>(reinterpret_cast<const EMRSETMAPMODE*>(record)->iMode);
      break;
    case EMR_SETWINDOWEXTEX:
      page.windowExtent = reinterpret_cast<const EMRSETWINDOWEXTEX*>(record)->szlExtent;
      break;
    case EMR_SETVIEWPORTEXTEX:
      page.viewportExtent = reinterpret_cast<const EMRSETVIEWPORTEXTEX*>(record)->szlExtent;
      break;
    case EMR_EXTTEXTOUTW: {
      const auto* out = reinterpret_cast<const EMREXTTEXTOUTW*>(record);
      const auto* chars = reinterpret_cast<const wchar_t*>(reinterpret_cast<const BYTE*>(record) + out->emrtext.offString);
      page.texts.push_back({out->emrtext.ptlReference.x, out->emrtext.ptlReference.y,
                            FromWide(std::wstring(chars, out->emrtext.nChars))});
      break;
    }
    case EMR_LINETO:
      page.lineEnds.push_back(reinterpret_cast<const EMRLINETO*>(record)->ptl);
      break;
    case EMR_RECTANGLE:
      page.rectangles.push_back(reinterpret_cast<const EMRRECTANGLE*>(record)->rclBox);
      break;
    default:
      break;
  }
  return 1;
}

std::vector<DrawnPage> ReadPages(const MetafileTarget& target) {
  return ReadPages<DrawnPage>(target, ReadRecord, [](DrawnPage& page, const RECTL& frame) {
    page.frameMm = {(frame.right - frame.left) / 100, (frame.bottom - frame.top) / 100};
  });
}

// Where the report's line `index` stands on paper: 10 mm margins, one line
// every 12 points (10-point type), `perPage` lines to a page.
struct Expected {
  size_t page;
  long x, y;  // tenths of a millimetre
  std::string text;
};

std::vector<Expected> Placed(const std::vector<ReportLine>& lines, size_t perPage) {
  constexpr double kPitchMm = 12.0 / 72.0 * 25.4;
  std::vector<Expected> placed;
  for (size_t i = 0; i < lines.size(); ++i) {
    for (const PlacedText& text : lines[i]) {
      if (text.text.empty()) continue;
      placed.push_back({i / perPage, std::lround((10 + text.mm) * 10),
                        std::lround((10 + static_cast<double>(i % perPage) * kPitchMm) * 10), text.text});
    }
  }
  return placed;
}

class PrintMetafile : public ::testing::Test {
 protected:
  PrintMetafile() {
    c.clock.now = {2026, 12, 5, 14, 7, 33};
    list.testNames[0] = "40 m sprint";
    list.testNames[1] = "Sit-ups";
    list.athletes[3] = {"3", "Zo\xEB N\xFA\xF1""ez", "14", "160", "48", "", ""};
    list.athletes[7] = {"7", "Kim Doe", "15", "", "50", "x", ""};
  }
  // The group's start list stored and picked; with a table, also stored as a history and picked.
  void Show(const ResultsTable* table = nullptr) {
    c.PutStartList(kGroup, list);
    if (table) c.PutHistoryTable(kHistory, *table);
    c.StartProgram();
    c.PickGroup(kGroup);
    if (table) c.PickHistory(kHistory);
  }
  ReportHeading Heading() const { return {kWindowTitle, "Language", kGroup, "12-05-2026"}; }
  void CheckPages(const std::vector<ReportLine>& lines, size_t perPage, bool landscape) {
    const std::vector<DrawnPage> pages = ReadPages(target);
    const std::vector<Expected> expected = Placed(lines, perPage);
    ASSERT_EQ(pages.size(), expected.back().page + 1);
    size_t next = 0;
    for (size_t p = 0; p < pages.size(); ++p) {
      const DrawnPage& page = pages[p];
      EXPECT_EQ(page.frameMm.cx, landscape ? 297 : 210) << "page " << p;
      EXPECT_EQ(page.frameMm.cy, landscape ? 210 : 297) << "page " << p;
      // Logical units of a tenth of a millimetre: 254 of them to the device's inch.
      EXPECT_EQ(page.mapMode, MM_ANISOTROPIC);
      EXPECT_EQ(page.windowExtent.cx, 254);
      EXPECT_EQ(page.windowExtent.cy, 254);
      EXPECT_EQ(page.viewportExtent.cx, referenceDpi.cx);
      EXPECT_EQ(page.viewportExtent.cy, referenceDpi.cy);
      for (const DrawnText& drawn : page.texts) {
        ASSERT_LT(next, expected.size()) << "more texts than the report has: " << drawn.text;
        const Expected& wanted = expected[next++];
        EXPECT_EQ(wanted.page, p) << drawn.text;
        EXPECT_EQ(drawn.text, wanted.text);
        EXPECT_EQ(drawn.x, wanted.x) << drawn.text;
        EXPECT_EQ(drawn.y, wanted.y) << drawn.text;
      }
    }
    EXPECT_EQ(next, expected.size()) << "texts of the report are missing";
  }

  static constexpr const char* kGroup = "Jos\xE9.txt";
  static constexpr const char* kHistory = "Jos\xE9_12-05-2026_2_00_PM_.txt";
  MetafileTarget target;
  GdiPrinter printer{target};
  Coach c{Coach::Start::Later, &printer};
  StartList list;
  SIZE referenceDpi = [] {
    HDC screen = GetDC(nullptr);
    SIZE dpi{GetDeviceCaps(screen, LOGPIXELSX), GetDeviceCaps(screen, LOGPIXELSY)};
    ReleaseDC(nullptr, screen);
    return dpi;
  }();
};

TEST_F(PrintMetafile, TheStartListStandsUprightAtItsMillimetres) {
  Show();
  c.Press(c.form.PrintC);
  EXPECT_TRUE(c.Messages().empty());
  // 277 mm of printable height hold 65 lines.
  CheckPages(StartListReport(Heading(), list.testNames, list.athletes), 65, false);
}

TEST_F(PrintMetafile, AResultTableTooWideForUprightIsTurnedAndRunsOntoASecondPage) {
  ResultsTable table;
  for (int row = 1; row <= 50; ++row) {
    table.keys(0, row) = static_cast<int16_t>(row);
    table.keys(1, row) = row % 2 ? 3 : 7;
    table.keys(3, row) = 2;
    table.keys(4, row) = static_cast<int16_t>(row % 2);
    table.keys(5, row) = 1;
    table.values(0, row) = 6000 + row;
    table.values(1, row) = 3000 + row;
    table.values(2, row) = 4500 + row;  // SPLIT2, the column nearest the right edge
  }
  table.count = 50;
  Show(&table);
  c.Press(c.form.PrintC);
  EXPECT_TRUE(c.Messages().empty());
  std::vector<FormattedRow> rows;
  for (int row = 1; row <= 50; ++row) {
    rows.push_back(FormatRow(table.keys, table.values, row, list.athletes, list.testNames));
  }
  // Across, 190 mm of printable height hold 44 lines; the report has 67.
  CheckPages(ResultReport(Heading(), {}, 1, rows), 44, true);
}

// The season's chart on the Windows printer: its points as squares in the
// order of the season, better up, below the table, with the lines through them.
TEST_F(PrintMetafile, ASeasonsChartIsDrawnBelowItsTable) {
  WriteSeasonFixture(c.ProgramFolder());
  c.StartProgram();
  ShowSeasonOf(c, "7", "1");
  c.Press(c.form.PrintC);
  const std::vector<DrawnPage> pages = ReadPages(target);
  ASSERT_EQ(pages.size(), 1u);
  const DrawnPage& page = pages[0];
  long tableBottom = 0;
  for (const DrawnText& text : page.texts) {
    if (text.text == "05-05-2026" && tableBottom == 0) tableBottom = text.y;  // the table's last row
  }
  ASSERT_GT(tableBottom, 0);
  std::vector<const SeasonLine*> measured;
  for (const SeasonLine& line : kAthlete7Test1) {
    if (line.measured) measured.push_back(&line);
  }
  ASSERT_EQ(page.rectangles.size(), measured.size());
  for (size_t i = 0; i < page.rectangles.size(); ++i) {
    EXPECT_GT(page.rectangles[i].top, tableBottom);
    if (i > 0) {
      EXPECT_GT(page.rectangles[i].left, page.rectangles[i - 1].left);
    }
  }
  EXPECT_LT(page.rectangles[3].top, page.rectangles[0].top);  // 11.950 above 12.500
  EXPECT_EQ(page.rectangles[3].top, page.rectangles[4].top);
  EXPECT_GE(page.lineEnds.size(), measured.size() - 1 + 2);  // through the points, and the two axes
}

}  // namespace
}  // namespace rc::test
