// The Windows printer on A4 and US Letter, drawn into enhanced metafiles, one
// a page with the sheet as its frame, and read back record by record: every
// text of the widest reports, as wide as the metafile records it, inside the
// part of the sheet the printer prints on; the job named after the report;
// the face the reports are laid out with, the one shipped beside the program.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "support/WideReports.h"
#include "win32/GdiPrinter.h"
#include "win32/MetafileTarget.h"
#include "win32/ReportFace.h"
#include "win32/WideText.h"

namespace rc::test {
namespace {

struct DrawnText {
  long left, top, right;  // tenths of a millimetre from the paper's corner
  std::string text;
  std::wstring face;
};

struct DrawnPage {
  long widthTenths = 0, heightTenths = 0;
  std::vector<DrawnText> texts;
  std::wstring face;  // of the font last made
};

int CALLBACK ReadRecord(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM data) {
  auto& page = *reinterpret_cast<DrawnPage*>(data);
  if (record->iType == EMR_EXTCREATEFONTINDIRECTW) {
    page.face = reinterpret_cast<const EMREXTCREATEFONTINDIRECTW*>(record)->elfw.elfLogFont.lfFaceName;
  } else if (record->iType == EMR_EXTTEXTOUTW) {
    const auto* out = reinterpret_cast<const EMREXTTEXTOUTW*>(record);
    const auto* base = reinterpret_cast<const BYTE*>(record);
    const auto* chars = reinterpret_cast<const wchar_t*>(base + out->emrtext.offString);
    // The advance of each character, as GDI set them: their sum is the text's width.
    const auto* advances = reinterpret_cast<const INT*>(base + out->emrtext.offDx);
    const long width = out->emrtext.offDx ? std::accumulate(advances, advances + out->emrtext.nChars, 0L) : 0;
    const POINTL at = out->emrtext.ptlReference;
    page.texts.push_back({at.x, at.y, at.x + width, FromWide(std::wstring(chars, out->emrtext.nChars)), page.face});
  }
  return 1;
}

std::vector<DrawnPage> ReadPages(const MetafileTarget& target) {
  return ReadPages<DrawnPage>(target, ReadRecord, [](DrawnPage& page, const RECTL& frame) {
    page.widthTenths = std::lround((frame.right - frame.left) / 10.0);
    page.heightTenths = std::lround((frame.bottom - frame.top) / 10.0);
  });
}

PaperSheet WithStrips(PaperSheet sheet, double strip) {
  sheet.unprintableLeftMm = sheet.unprintableTopMm = sheet.unprintableRightMm = sheet.unprintableBottomMm = strip;
  return sheet;
}

struct Paper {
  const char* name;
  PaperSheet sheet;
};

TEST(PrintPaper, EveryTextOfTheWidestReportsStandsInsideThePrintableAreaOfA4AndLetter) {
  const Paper papers[] = {{"A4", WithStrips(A4Sheet(), 4.2)},
                          {"US Letter", WithStrips(LetterSheet(), 6.35)},
                          {"US Letter, 12 mm strips", WithStrips(LetterSheet(), 12)}};
  const long lineTenths = std::lround(PrintedLinePitchMm(10) * 10);
  for (const Paper& paper : papers) {
    for (const WideReport& report : WidestReports()) {
      SCOPED_TRACE(std::string(paper.name) + ", " + report.name);
      MetafileTarget target(paper.sheet);
      GdiPrinter printer(target);
      SendTo(printer, report, "C:\\Results\\Reports\\Sprinters_12-05-2026_2_07_PM_.pdf");
      EXPECT_EQ(printer.EndDocument().kind, PrintOutcome::Kind::Printed);
      EXPECT_EQ(target.documentName, L"Sprinters_12-05-2026_2_07_PM_");

      const std::vector<DrawnPage> pages = ReadPages(target);
      ASSERT_FALSE(pages.empty());
      const long strip = std::lround(std::max(paper.sheet.unprintableLeftMm, kPageMarginMm) * 10);
      size_t texts = 0;
      for (const DrawnPage& page : pages) {
        // The sheet itself, upright or turned.
        const long shortSide = std::lround(paper.sheet.widthMm * 10), longSide = std::lround(paper.sheet.heightMm * 10);
        EXPECT_EQ(std::min(page.widthTenths, page.heightTenths), shortSide);
        EXPECT_EQ(std::max(page.widthTenths, page.heightTenths), longSide);
        for (const DrawnText& text : page.texts) {
          ++texts;
          EXPECT_GT(text.right, text.left) << text.text;
          EXPECT_GE(text.left, strip) << text.text;
          EXPECT_GE(text.top, strip) << text.text;
          EXPECT_LE(text.right, page.widthTenths - strip) << text.text;
          EXPECT_LE(text.top + lineTenths, page.heightTenths - strip) << text.text;
          EXPECT_EQ(text.face, kShippedReportFace) << text.text;
        }
      }
      EXPECT_GT(texts, report.lines.size() / 2);
    }
  }
}

// With the face shipped beside the program, nothing of the widest tables is
// cut: a 20-character name fits its 35 mm column, a 25-character test name
// its 50 mm one, as on Linux.
TEST(PrintPaper, TheShippedFacePrintsTheWidestNamesWhole) {
  MetafileTarget target(WithStrips(LetterSheet(), 6.35));
  GdiPrinter printer(target);
  const std::vector<WideReport> reports = WidestReports();
  SendTo(printer, reports[0], "C:\\Results\\Reports\\Sprinters.pdf");
  ASSERT_EQ(printer.EndDocument().kind, PrintOutcome::Kind::Printed);
  size_t names = 0, cut = 0;
  for (const DrawnPage& page : ReadPages(target)) {
    for (const DrawnText& text : page.texts) {
      if (text.text.rfind("Maximiliana", 0) == 0) ++names;
      if (text.text.find('\x85') != std::string::npos) ++cut;
    }
  }
  EXPECT_EQ(names, 70u);
  EXPECT_EQ(cut, 0u);
}

}  // namespace
}  // namespace rc::test
