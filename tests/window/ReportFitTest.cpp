// The printed reports at their widest: every name, test name and value as
// wide as it can come, all 199 rows, both column pages and a start list with
// every field full. Read back from the PDF's word boxes: no two texts overlap,
// no text reaches the next column, nothing leaves the printable area.
#include <QtTest>
#include <climits>
#include <map>
#include <set>

#include "window/support/PdfReports.h"

using namespace rc;
using namespace rc::test;

namespace {

constexpr double kMarginPt = 10 * kPointsPerMm;  // the printer's margins
const std::string kName(20, 'W');                // the widest capital, as many as a name shows
const std::string kTestName(25, 'W');

const std::vector<double> kFinishColumns = {20, 30, 50, 85, 105, 155, 175, 195};
const std::vector<double> kSplitColumns = {20, 30, 50, 85, 105, 125, 145, 165, 185};

// Rows of every record kind with the widest values each shows, and among them
// sequence numbers, athlete numbers and test IDs at their widest (-32768);
// every athlete with every field full.
ResultsTable WidestTables(PdfSetup& s) {
  s.group = std::string(60, 'W') + ".txt";
  for (int i = 0; i < kTestCount; ++i) s.list.testNames[static_cast<size_t>(i)] = kTestName;
  for (int r = 0; r < kAthleteRows; ++r) {
    std::string misc = "MISC" + std::to_string(r);
    misc += std::string(20 - misc.size(), 'W');
    s.list.athletes[static_cast<size_t>(r)] = {std::to_string(r), kName, std::string(20, 'W'), std::string(20, 'W'),
                                               std::string(20, 'W'), misc, ""};
  }
  ResultsTable table;
  const int16_t kinds[] = {1, 3, 4, 2, 8};
  for (int r = 1; r <= kMaxResultRows; ++r) {
    const int16_t kind = kinds[r % 5];
    table.keys(0, r) = static_cast<int16_t>(r % 3 == 0 ? SHRT_MIN : r);
    table.keys(1, r) = static_cast<int16_t>(r % 11 == 0 ? SHRT_MIN : r);
    table.keys(4, r) = static_cast<int16_t>(r % 7 == 0 ? SHRT_MIN : r % 10);
    table.keys(5, r) = kind;
    // Timed runs: 2147483.647 everywhere; direct values: -2147483.648 and 214748364.7;
    // amounts: -2147483648.
    table.values(0, r) = kind == 1 || kind == 3 ? INT_MAX : INT_MIN;
    for (int k = 1; k <= 8; ++k) table.values(k, r) = kind == 2 || kind == 8 ? 0 : INT_MAX;
  }
  table.count = kMaxResultRows;
  return table;
}

// With RC_REPORTS_OUT set, the worst-case reports are also copied there, to be looked at.
void KeepForALook(const QString& path, const QString& name) {
  const QString folder = qEnvironmentVariable("RC_REPORTS_OUT");
  if (folder.isEmpty() || path.isEmpty()) return;
  QDir().mkpath(folder);
  QFile::remove(QDir(folder).filePath(name));
  QFile::copy(path, QDir(folder).filePath(name));
}

QString NewPdf(const PdfSetup& s, QStringList& seen, const QString& name) {
  for (const QString& path : s.Pdfs()) {
    if (!seen.contains(path)) {
      seen << path;
      KeepForALook(path, name);
      return path;
    }
  }
  return {};
}

double ColumnX(double mm) { return kMarginPt + mm * kPointsPerMm; }

bool Overlap(const PdfWord& a, const PdfWord& b) {
  const double x = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
  const double y = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
  // Boxes of lines one above the other may touch by their ascent and descent;
  // texts of one line share most of their height.
  return x > 0.05 && y > 0.5 * std::min(a.yMax - a.yMin, b.yMax - b.yMin);
}

// Every word inside the printable area and clear of every other word.
void VerifyNoOverprint(const PdfWords& pdf, const char* report) {
  QVERIFY2(!pdf.words.empty(), report);
  for (size_t i = 0; i < pdf.words.size(); ++i) {
    const PdfWord& w = pdf.words[i];
    const PdfPage& page = pdf.pages[static_cast<size_t>(w.page)];
    const QString where = QString("%1, page %2: '%3' at %4..%5 pt").arg(report).arg(w.page + 1).arg(w.text).arg(w.xMin).arg(w.xMax);
    QVERIFY2(w.xMin >= kMarginPt - 0.5 && w.xMax <= page.width - kMarginPt + 0.5, qPrintable(where + " leaves the page's width"));
    QVERIFY2(w.yMin >= kMarginPt - 2 && w.yMax <= page.height - kMarginPt + 2, qPrintable(where + " leaves the page's height"));
    for (size_t j = i + 1; j < pdf.words.size() && pdf.words[j].page == w.page; ++j) {
      QVERIFY2(!Overlap(w, pdf.words[j]), qPrintable(where + " overlaps '" + pdf.words[j].text + "'"));
    }
  }
}

// Below the headings, a word that starts in a column ends before the next one.
void VerifyColumns(const PdfWords& pdf, const std::vector<double>& columns, const char* report) {
  auto heading = std::find_if(pdf.words.begin(), pdf.words.end(), [](const PdfWord& w) { return w.text == "SEQ"; });
  QVERIFY2(heading != pdf.words.end(), report);
  for (auto it = heading; it != pdf.words.end(); ++it) {
    if (it->page == heading->page && it->yMin < heading->yMin - 1) continue;
    const PdfPage& page = pdf.pages[static_cast<size_t>(it->page)];
    size_t column = 0;
    // Texts start within a few hundredths of a millimetre of their place.
    while (column + 1 < columns.size() && ColumnX(columns[column + 1]) <= it->xMin + 0.5) ++column;
    QVERIFY2(it->xMin >= ColumnX(columns[0]) - 0.5,
             qPrintable(QString("%1: '%2' at %3 pt, left of the first column").arg(report, it->text).arg(it->xMin)));
    const double end = column + 1 < columns.size() ? ColumnX(columns[column + 1]) : page.width - kMarginPt;
    QVERIFY2(it->xMax <= end + 0.05, qPrintable(QString("%1, page %2: '%3' (%4..%5 pt) runs into the next column at %6 pt")
                                                 .arg(report).arg(it->page + 1).arg(it->text).arg(it->xMin).arg(it->xMax).arg(end)));
  }
}

int Count(const PdfWords& pdf, const QString& text) {
  return static_cast<int>(std::count_if(pdf.words.begin(), pdf.words.end(), [&](const PdfWord& w) { return w.text == text; }));
}

}  // namespace

class ReportFitTest : public QObject {
  Q_OBJECT

 private slots:
  void widestResultTableOnBothPages() {
    PdfSetup s;
    const ResultsTable table = WidestTables(s);
    s.ShowResults(table);
    QStringList seen;
    s.Print();
    const PdfWords finish = ReadPdfWords(NewPdf(s, seen, "widest-finish-page.pdf"));
    s.c.Press(s.c.form.Command_Split);
    s.Print();
    const PdfWords split = ReadPdfWords(NewPdf(s, seen, "widest-split-page.pdf"));

    VerifyNoOverprint(finish, "finish page");
    VerifyColumns(finish, kFinishColumns, "finish page");
    VerifyNoOverprint(split, "split page");
    VerifyColumns(split, kSplitColumns, "split page");
    QVERIFY2(finish.pages.size() >= 3 && split.pages.size() >= 3, "199 rows fill more than two pages");

    // The face holds the widest name and test name whole, and no number is cut.
    int named = 0, tested = 0;
    std::map<QString, int> finishCells, splitCells;
    for (int r = 1; r <= kMaxResultRows; ++r) {
      named += r % 11 != 0;
      tested += r % 7 != 0;
      const int kind = table.keys(5, r);
      // The finish cell, then splits 1 and 2 on the finish page and 3 to 8 on the split page.
      finishCells[kind == 1 || kind == 3 ? "2147483.647" : kind == 4 ? "-2147483.648" : "-2147483648"]++;
      if (kind == 2 || kind == 8) continue;
      const char* split = kind == 4 ? "214748364.7" : "2147483.647";
      finishCells[split] += 2;
      splitCells[split] += 6;
    }
    QCOMPARE(Count(finish, QString::fromStdString(kName)), named);
    QCOMPARE(Count(split, QString::fromStdString(kName)), named);
    QCOMPARE(Count(finish, QString::fromStdString(kTestName)), tested);
    for (const auto& [cell, times] : finishCells) QVERIFY2(Count(finish, cell) == times, qPrintable(QString("%1: %2 of %3").arg(cell).arg(Count(finish, cell)).arg(times)));
    for (const auto& [cell, times] : splitCells) QCOMPARE(Count(split, cell), times);
    QCOMPARE(Count(finish, "-32768"), 66 + 18 + 28);  // SEQ, ATH # and TEST ID at their widest
  }

  void startListWithEveryFieldFull() {
    PdfSetup s;
    WidestTables(s);
    s.ShowStartList();
    s.Print();
    const PdfWords list = ReadPdfWords(s.OnlyPdf());
    KeepForALook(s.OnlyPdf(), "fullest-start-list.pdf");
    VerifyNoOverprint(list, "start list");
    // Wrapped, not cut: every athlete's line is there to its last field.
    for (int r = 0; r < kAthleteRows; ++r) {
      const QString misc = QString::fromStdString(s.list.athletes[static_cast<size_t>(r)][5]);
      QVERIFY2(Count(list, misc) == 1, qPrintable(misc));
    }
    QCOMPARE(Count(list, QString::fromStdString(kTestName)), kTestCount);
  }
};

QTEST_MAIN(ReportFitTest)
#include "ReportFitTest.moc"
