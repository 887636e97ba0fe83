#include "qt/QtPrinter.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QPrinter>
#include <QPrinterInfo>

#include "base/Messages.h"
#include "base/TextCodec.h"
#include "files/FileIO.h"
#include "files/FileSystem.h"
#include "reports/PaperLayout.h"

namespace rc {
namespace {

// As fine as the printer's high resolution, at which the layout was made.
constexpr int kPdfDotsPerInch = 1200;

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
PaperSheet SheetOf(const QPagedPaintDevice& device) {
  const QPageLayout layout = device.pageLayout();
  const QSizeF size = layout.pageSize().size(QPageSize::Millimeter);
  const QMarginsF least = layout.minimumMargins();
  const double mm = MmPer(layout.units());
  return {size.width(), size.height(), least.left() * mm, least.top() * mm, least.right() * mm, least.bottom() * mm};
}

PrintOutcome NotPrinted(std::string message) { return {PrintOutcome::Kind::NotPrinted, std::move(message), {}}; }

}  // namespace

PrintOutcome QtPrinter::EndDocument() {
  QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
  if (forcePdf_ || defaultPrinter.isNull()) return SaveAsPdf();
  QPrinter printer(QPrinter::HighResolution);
  printer.setPrinterName(defaultPrinter.printerName());
  // The queue's own paper: a Letter queue gets Letter pages.
  const QPageSize paper = defaultPrinter.defaultPageSize();
  printer.setPageSize(paper.isValid() ? paper : QPageSize(QPageSize::A4));
  printer.setDocName(FromCp1252(DocumentName()));
  return Paint(printer) ? PrintOutcome{} : NotPrinted(kPrinterNotReadyMessage);
}

// Made in memory and written as any stored file is, under the name exactly
// as the program's own file layer spells it: nothing of it is on disk until
// the whole of it is.
PrintOutcome QtPrinter::SaveAsPdf() {
  QBuffer bytes;
  bytes.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&bytes);
    pdf.setResolution(kPdfDotsPerInch);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setTitle(FromCp1252(DocumentName()));
    if (!Paint(pdf)) return NotPrinted(kErrorWritingFileMessage);
  }
  const std::string path = FallbackPdfPath();
  const size_t slash = path.find_last_of(Files().Separator());
  if (slash != std::string::npos && !Files().MakeFolders(path.substr(0, slash))) {
    return NotPrinted(kErrorWritingFileMessage);
  }
  if (!WriteFileReplacing(path, std::string_view(bytes.data().constData(), static_cast<size_t>(bytes.size())))) {
    return NotPrinted(kErrorWritingFileMessage);
  }
  return {PrintOutcome::Kind::SavedAsPdf, {}, path};
}

bool QtPrinter::Paint(QPagedPaintDevice& device) {
  device.setPageOrientation(QPageLayout::Portrait);
  const QFont font = ReportFont(Points(), Bold());
  const double dotsPerMm = device.logicalDpiX() / 25.4;
  const auto widthMm = [&](const std::string& text, double points) {
    return QFontMetricsF(ReportFont(points, Bold()), &device).horizontalAdvance(FromCp1252(text)) / dotsPerMm;
  };
  const PaperDocument paper = LayOut(widthMm, SheetOf(device));
  const double margin = paper.marginMm;
  device.setPageOrientation(paper.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  device.setPageMargins(QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter);

  QPainter painter;
  if (!painter.begin(&device)) return false;
  // The painter starts at the printable area's corner, inside the margins.
  const double ascent = QFontMetricsF(font, &device).ascent();
  for (size_t page = 0; page < paper.pages.size(); ++page) {
    if (page > 0) device.newPage();
    for (const PaperText& text : paper.pages[page].texts) {
      painter.setFont(text.points == Points() ? font : ReportFont(text.points, Bold()));
      painter.drawText(QPointF((text.xMm - margin) * dotsPerMm, (text.yMm - margin) * dotsPerMm + ascent),
                       FromCp1252(text.text));
    }
    DrawStrokes(painter, paper.pages[page], dotsPerMm, margin);
  }
  return painter.end();
}

}  // namespace rc
