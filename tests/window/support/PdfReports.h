// A Form1 printing with the program's own printer into PDFs under Reports/,
// and the PDFs read back: as text (pdftotext -layout) or as word boxes
// (pdftotext -bbox), in points from the top left of the page.
#pragma once

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTextDocumentFragment>
#include <memory>
#include <vector>

#include "qt/QtPrinter.h"
#include "shell/Form1.h"
#include "support/Fakes.h"
#include "support/TempFolder.h"

namespace rc::test {

struct PdfSetup {
  TempFolder folder;
  FakeDialogs dialogs;
  FakeClock clock;
  FakeMetrics metrics;
  QtPrinter printer;
  NoDevices hid;
  std::unique_ptr<Form1> form;
  PdfSetup() {
    printer.ForcePdfForTesting(true);
    clock.now = {2026, 12, 5, 9, 5, 10};
    form = std::make_unique<Form1>(
        FormPlatform{dialogs, clock, metrics, printer, hid, folder.Path().string(), [] {}, false});
    form->Form_Load();
    form->GroupFileName = "Team A.txt";
    form->TestNames[2] = "Shuttle run";
  }
  QStringList Pdfs() const {
    QDir reports(QString::fromStdString(folder / "Reports"));
    QStringList paths;
    for (const QString& name : reports.entryList({"*.pdf"}, QDir::Files, QDir::Time | QDir::Reversed)) {
      paths << reports.filePath(name);
    }
    return paths;
  }
  // The one PDF printed so far; empty when there is none or more than one.
  QString OnlyPdf() const {
    const QStringList paths = Pdfs();
    return paths.size() == 1 ? paths[0] : QString();
  }
};

inline QString RunPdfToText(const QStringList& arguments) {
  QProcess process;
  process.start("pdftotext", arguments);
  if (!process.waitForFinished(60000)) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

inline QString PdfText(const QString& path) { return RunPdfToText({"-layout", path, "-"}); }

struct PdfWord {
  int page;
  double xMin, yMin, xMax, yMax;
  QString text;
};

struct PdfPage {
  double width, height;
};

struct PdfWords {
  std::vector<PdfPage> pages;
  std::vector<PdfWord> words;
};

inline PdfWords ReadPdfWords(const QString& path) {
  PdfWords out;
  const QString html = RunPdfToText({"-bbox", path, "-"});
  static const QRegularExpression tag(
      R"re(<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*?)</word>)re");
  for (auto it = tag.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    if (!m.captured(1).isEmpty()) {
      out.pages.push_back({m.captured(1).toDouble(), m.captured(2).toDouble()});
    } else {
      out.words.push_back({static_cast<int>(out.pages.size()) - 1, m.captured(3).toDouble(), m.captured(4).toDouble(),
                           m.captured(5).toDouble(), m.captured(6).toDouble(),
                           QTextDocumentFragment::fromHtml(m.captured(7)).toPlainText()});
    }
  }
  return out;
}

inline constexpr double kPointsPerMm = 72.0 / 25.4;

}  // namespace rc::test
