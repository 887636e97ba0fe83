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
#include "shell/Document.h"
#include "support/Coach.h"

namespace rc::test {

// The program with its own printer, which here always writes a PDF under
// Reports/: a start list and a results history stored as group "Team A" and
// shown, then printed with the Print button.
struct PdfSetup {
  QtPrinter printer;
  Coach c{Coach::Start::Later, &printer};
  TempFolder& folder = c.folder;
  FakeDialogs& dialogs = c.dialogs;
  std::string group = "Team A.txt";
  StartList list;
  PdfSetup() {
    printer.ForcePdfForTesting(true);
    c.clock.now = {2026, 12, 5, 9, 5, 10};
    list.testNames[2] = "Shuttle run";
  }
  std::string HistoryName() const { return group.substr(0, group.size() - 4) + "_12-05-2026_09_00_AM_.txt"; }
  // The start list stored as the group's file, the program started and the group picked.
  void ShowStartList() {
    c.PutStartList(group, list);
    c.StartProgram();
    c.PickGroup(group);
  }
  // The results stored as a history of the group, and picked as well.
  void ShowResults(const ResultsTable& table) {
    c.PutHistoryTable(HistoryName(), table);
    ShowStartList();
    c.PickHistory(HistoryName());
  }
  void Print() { c.Press(c.form.PrintC); }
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
