// Reports printed with the real printer code on a machine without a printer
// land as PDFs under Reports/; their text is read back with pdftotext.
#include <QtTest>

#include <sys/resource.h>

#include <csignal>

#include <QImage>
#include <QTemporaryDir>

#include "base/Messages.h"
#include "support/SeasonFixture.h"
#include "window/support/PdfReports.h"

using namespace rc;
using namespace rc::test;

class PrintPdfTest : public QObject {
  Q_OBJECT

 private slots:
  void sixtyRowResultTableRunsOntoASecondPage() {
    PdfSetup s;
    ResultsTable table;
    for (int r = 1; r <= 60; ++r) {
      s.list.athletes[static_cast<size_t>(r)] = {std::to_string(r), "Runner " + std::to_string(r), "", "", "", "", ""};
      table.keys(0, r) = static_cast<int16_t>(r);
      table.keys(1, r) = static_cast<int16_t>(r);
      table.keys(3, r) = 2;
      table.keys(4, r) = 2;
      table.keys(5, r) = 1;
      table.values(0, r) = 10000 + r;  // finish 10.0rr
      table.values(1, r) = 3000 + r;
      table.values(2, r) = 6000 + r;  // SPLIT2, the column nearest the right edge
    }
    table.count = 60;
    s.ShowResults(table);
    s.Print();

    QString pdf = s.OnlyPdf();
    QVERIFY2(!pdf.isEmpty(), "no PDF under Reports/");
    QVERIFY(pdf.endsWith("Team A_12-05-2026_09_05_AM_.pdf"));
    QCOMPARE(s.dialogs.messages.size(), size_t{1});
    QVERIFY(QString::fromStdString(s.dialogs.messages[0]).contains("Reports"));

    QString text = PdfText(pdf);
    // pdftotext folds runs of blanks, so blanks are matched loosely.
    QVERIFY(text.contains(QRegularExpression("Group\\s+=\\s+Team A\\.txt")));
    QVERIFY(text.contains(QRegularExpression("Date\\s+=\\s+12-05-2026")));
    for (const char* heading : {"SEQ", "ATH #", "ATH NAME", "TEST ID", "EVENT NAME", "FINISH", "SPLIT1", "SPLIT2", "SCORE"}) {
      QVERIFY2(text.contains(heading), heading);
    }
    QVERIFY2(text.count('\f') >= 2, "the table did not run onto a second page");
    for (int r = 1; r <= 60; ++r) {
      // The whole row, up to its last cell, stands on one line: nothing cut at the page edge.
      QRegularExpression row(QString("Runner %1\\s+2\\s+Shuttle run\\s+10\\.%2\\s+3\\.%2\\s+6\\.%2\\s*$")
                                 .arg(r)
                                 .arg(r, 3, 10, QChar('0')),
                             QRegularExpression::MultilineOption);
      QVERIFY2(row.match(text).hasMatch(), qPrintable(QString("row %1 missing or cut").arg(r)));
    }
  }

  void startListPrintsEveryAthlete() {
    PdfSetup s;
    s.list.athletes[3] = {"3", "Lee Ray", "14", "160", "48", "", ""};
    s.list.athletes[7] = {"7", "Kim Doe", "15", "", "50", "", ""};
    s.ShowStartList();
    s.Print();
    QString text = PdfText(s.OnlyPdf());
    QVERIFY(text.contains(QRegularExpression("EventName 2\\s+=\\s+Shuttle run")));
    QVERIFY(text.contains(QRegularExpression("EventName 9\\s+=")));
    QVERIFY(text.contains(QRegularExpression(
        "Athlete #\\s+=\\s+3\\s+Name\\s+=\\s+Lee Ray\\s+Age\\s+=\\s+14\\s+Height\\s+=\\s+160\\s+Weight\\s+=\\s+48\\s+Misc\\s+=")));
    QVERIFY(text.contains(QRegularExpression("Athlete #\\s+=\\s+7\\s+Name\\s+=\\s+Kim Doe")));

    s.Print();  // the same minute again: the first report is kept
    QDir reports(QString::fromStdString(s.folder / "Reports"));
    QCOMPARE(reports.entryList({"*.pdf"}, QDir::Files).size(), 2);
  }

  // The season on paper: every row, then the chart drawn below the table,
  // its axis labelled and its line and points on the page.
  void seasonPrintsItsTableAndChart() {
    PdfSetup s;
    WriteSeasonFixture(s.folder.Path());
    s.c.StartProgram();
    ShowSeasonOf(s.c, "7", "1");
    s.dialogs.messages.clear();
    s.Print();
    const QString pdf = s.OnlyPdf();
    QVERIFY2(!pdf.isEmpty(), "no PDF under Reports/");
    if (const QByteArray out = qgetenv("RC_REPORTS_OUT"); !out.isEmpty()) {
      QFile::remove(QString::fromLocal8Bit(out) + "/season.pdf");
      QFile::copy(pdf, QString::fromLocal8Bit(out) + "/season.pdf");
    }

    const QString text = PdfText(pdf);
    QVERIFY(text.contains(QRegularExpression("Season\\s+ATH # 7 Kim Doe\\s+TEST ID 1 Shuttle run")));
    for (const SeasonLine& row : kAthlete7Test1) {
      QString line = QRegularExpression::escape(QString::fromStdString(row.date)) + "\\s+" +
                     QRegularExpression::escape(QString::fromStdString(row.history)) + "\\s+" +
                     QRegularExpression::escape(QString::fromStdString(row.value));
      for (const std::string* cell : {&row.change, &row.percent, &row.trend}) {
        if (!cell->empty()) line += "\\s+" + QRegularExpression::escape(QString::fromStdString(*cell));
      }
      if (row.best) line += "\\s+BEST";
      QVERIFY2(text.contains(QRegularExpression(line)), qPrintable(line));
    }

    // Where the chart lies on the page: from its title down to the months under its axis.
    const PdfWords words = ReadPdfWords(pdf);
    const PdfWord* title = nullptr;
    const PdfWord* lastDate = nullptr;
    double labelsRight = 0;
    for (const PdfWord& word : words.words) {
      if (word.text == "TIME" && !title) title = &word;
      if (title && word.text == "May" && word.yMin > title->yMax) lastDate = &word;
      if (title && word.yMin > title->yMax && QRegularExpression("^1[0-9]\\.[0-9]+$").match(word.text).hasMatch()) {
        labelsRight = std::max(labelsRight, word.xMax);  // the value axis's labels
      }
    }
    QVERIFY2(title && lastDate && labelsRight > 0, "the chart's title, value labels or dates are missing");
    QCOMPARE(title->page, lastDate->page);
    QVERIFY(lastDate->yMin - title->yMax > 40 * kPointsPerMm);  // a chart, not a line of text

    // Its line and points: dark pixels right of the value labels, between title and dates.
    QTemporaryDir png;
    QProcess render;
    const int dpi = 72;  // one pixel a point, as the word boxes
    render.start("pdftoppm", {"-r", QString::number(dpi), "-png", "-f", QString::number(title->page + 1), "-l",
                              QString::number(title->page + 1), "-singlefile", pdf, png.filePath("page")});
    QVERIFY(render.waitForFinished(60000));
    const QImage page(png.filePath("page.png"));
    QVERIFY(!page.isNull());
    int dark = 0;
    for (int y = static_cast<int>(title->yMax) + 4; y < static_cast<int>(lastDate->yMin) - 4; ++y) {
      for (int x = static_cast<int>(labelsRight) + 4; x < page.width(); ++x) dark += qGray(page.pixel(x, y)) < 128;
    }
    QVERIFY2(dark > 150, qPrintable(QString("%1 dark pixels where the chart is").arg(dark)));
  }

  // A disk that takes no byte of a file, or only its first ones, as a full
  // one does (a limit on this process's file sizes, which binds root too):
  // the report is not said saved and no broken PDF is left under Reports/.
  void aPdfTheDiskRefusesIsNotSaidSaved() {
    for (const rlim_t room : {rlim_t{0}, rlim_t{2000}}) {
      PdfSetup s;
      s.list.athletes[3] = {"3", "Lee Ray", "14", "160", "48", "", ""};
      s.ShowStartList();
      s.dialogs.messages.clear();
      {
        FileSizeLimit limit(room);
        s.Print();
      }
      QCOMPARE(s.dialogs.messages, std::vector<std::string>{kErrorWritingFileMessage});
      QVERIFY2(s.Pdfs().isEmpty(), qPrintable(s.Pdfs().join(", ")));
      s.dialogs.messages.clear();
      s.Print();  // room again: saved, and said so
      QCOMPARE(s.Pdfs().size(), 1);
      QCOMPARE(s.dialogs.messages.size(), size_t{1});
      QVERIFY(QString::fromStdString(s.dialogs.messages[0]).startsWith(kReportSavedAsMessage));
    }
  }

 private:
  // No file of this process grows beyond bytes while this lives; a write
  // past it fails (the signal it would raise is ignored meanwhile).
  class FileSizeLimit {
   public:
    explicit FileSizeLimit(rlim_t bytes) : signal_(std::signal(SIGXFSZ, SIG_IGN)) {
      getrlimit(RLIMIT_FSIZE, &before_);
      rlimit limit = before_;
      limit.rlim_cur = bytes;
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
      setrlimit(RLIMIT_FSIZE, &before_);
      std::signal(SIGXFSZ, signal_);
    }

   private:
    rlimit before_{};
    void (*signal_)(int);
  };
};

QTEST_MAIN(PrintPdfTest)
#include "PrintPdfTest.moc"
