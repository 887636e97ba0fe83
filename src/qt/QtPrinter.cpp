#include "qt/QtPrinter.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QPrinterInfo>

#include "base/Messages.h"
#include "base/TextCodec.h"
#include "reports/PaperLayout.h"

namespace rc {
namespace {

QString FromCp1252(const std::string& text) { return QString::fromStdString(Cp1252ToUtf8(text)); }

// A condensed fixed-pitch face: at 10 points a 20-character name fits the
// 35 mm name column and a 25-character test name the 50 mm one, and every
// digit is as wide as the next, so numbers line up down a column.
QFont ReportFont(double points, bool bold) {
  QFont font;
  font.setFamilies({QStringLiteral("League Mono Condensed"), QStringLiteral("Inconsolata"),
                    QStringLiteral("DejaVu Sans Mono")});
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// A drawing's lines and points, in millimetres from the paper's corner; the
// painter starts at the printable area's.
void DrawStrokes(QPainter& painter, const PaperPage& page, double dotsPerMm, double marginMm) {
  constexpr double kLineMm = 0.3, kPointMm = 1.8;
  painter.save();
  painter.scale(dotsPerMm, dotsPerMm);
  painter.translate(-marginMm, -marginMm);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, kLineMm));
  const QPen black(Qt::black, kLineMm), grey(QColor(kLightLineGrey, kLightLineGrey, kLightLineGrey), kLineMm);
  for (const PaperLine& l : page.lines) {
    painter.setPen(l.light ? grey : black);
    painter.drawLine(QPointF(l.x1Mm, l.y1Mm), QPointF(l.x2Mm, l.y2Mm));
  }
  painter.setPen(black);
  for (const PaperPoint& p : page.points) {
    const QRectF square(p.xMm - kPointMm / 2, p.yMm - kPointMm / 2, kPointMm, kPointMm);
    painter.fillRect(square, p.filled ? Qt::black : Qt::white);
    painter.drawRect(square);
  }
  painter.restore();
}

double MmPer(QPageLayout::Unit unit) {
  switch (unit) {
    case QPageLayout::Millimeter: return 1.0;
    case QPageLayout::Point: return 25.4 / 72.0;
    case QPageLayout::Inch: return 25.4;
    case QPageLayout::Pica: return 25.4 / 6.0;
    case QPageLayout::Didot: return 0.376;
    case QPageLayout::Cicero: return 4.512;
  }
  return 1.0;
}

// The sheet the printer holds, upright, with the strips it cannot print on.
PaperSheet SheetOf(const QPrinter& printer) {
  const QPageLayout layout = printer.pageLayout();
  const QSizeF size = layout.pageSize().size(QPageSize::Millimeter);
  const QMarginsF least = layout.minimumMargins();
  const double mm = MmPer(layout.units());
  return {size.width(), size.height(), least.left() * mm, least.top() * mm, least.right() * mm, least.bottom() * mm};
}

}  // namespace

std::string QtPrinter::EndDocument() {
  QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
  bool toPdf = forcePdf_ || defaultPrinter.isNull();
  QPrinter printer(QPrinter::HighResolution);
  QString pdfPath;
  if (toPdf) {
    pdfPath = QString::fromStdString(FallbackPdfPath());
    if (!QDir().mkpath(QFileInfo(pdfPath).absolutePath())) return kErrorWritingFileMessage;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfPath);
    printer.setPageSize(QPageSize(QPageSize::A4));
  } else {
    printer.setPrinterName(defaultPrinter.printerName());
    // The queue's own paper: a Letter queue gets Letter pages.
    const QPageSize paper = defaultPrinter.defaultPageSize();
    printer.setPageSize(paper.isValid() ? paper : QPageSize(QPageSize::A4));
  }
  printer.setPageOrientation(QPageLayout::Portrait);
  printer.setDocName(FromCp1252(DocumentName()));

  const QFont font = ReportFont(Points(), Bold());
  const double dotsPerMm = printer.resolution() / 25.4;
  const auto widthMm = [&](const std::string& text, double points) {
    return QFontMetricsF(ReportFont(points, Bold()), &printer).horizontalAdvance(FromCp1252(text)) / dotsPerMm;
  };
  const PaperDocument paper = LayOut(widthMm, SheetOf(printer));
  const double margin = paper.marginMm;
  printer.setPageOrientation(paper.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  printer.setPageMargins(QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter);

  QPainter painter;
  if (!painter.begin(&printer)) return toPdf ? kErrorWritingFileMessage : kPrinterNotReadyMessage;
  // The painter starts at the printable area's corner, inside the margins.
  const double ascent = QFontMetricsF(font, &printer).ascent();
  for (size_t page = 0; page < paper.pages.size(); ++page) {
    if (page > 0) printer.newPage();
    for (const PaperText& text : paper.pages[page].texts) {
      painter.setFont(text.points == Points() ? font : ReportFont(text.points, Bold()));
      painter.drawText(QPointF((text.xMm - margin) * dotsPerMm, (text.yMm - margin) * dotsPerMm + ascent),
                       FromCp1252(text.text));
    }
    DrawStrokes(painter, paper.pages[page], dotsPerMm, margin);
  }
  if (!painter.end()) return toPdf ? kErrorWritingFileMessage : kPrinterNotReadyMessage;
  if (!toPdf) return {};
  return kReportSavedAsMessage + Utf8ToCp1252(QDir::toNativeSeparators(pdfPath).toStdString());
}

}  // namespace rc
