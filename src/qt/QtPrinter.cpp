#include "qt/QtPrinter.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "base/Messages.h"
#include "base/TextCodec.h"

namespace rc {
namespace {

constexpr double kMarginMm = 10.0;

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

}  // namespace

void QtPrinter::StartDocument(const std::string& fallbackPdfPath) {
  lines_.clear();
  current_.clear();
  fallbackPdfPath_ = fallbackPdfPath;
}

void QtPrinter::SetFont(double points, bool bold) {
  points_ = points;
  bold_ = bold;
}

void QtPrinter::PrintAt(double mm, const std::string& text) { current_.push_back({mm, text}); }

void QtPrinter::EndLine() {
  lines_.push_back(std::move(current_));
  current_.clear();
}

std::string QtPrinter::EndDocument() {
  if (!current_.empty()) EndLine();

  QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
  bool toPdf = forcePdf_ || defaultPrinter.isNull();
  QPrinter printer(QPrinter::HighResolution);
  QString pdfPath;
  if (toPdf) {
    pdfPath = QString::fromStdString(fallbackPdfPath_);
    if (!QDir().mkpath(QFileInfo(pdfPath).absolutePath())) return kErrorWritingFileMessage;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfPath);
  } else {
    printer.setPrinterName(defaultPrinter.printerName());
  }
  printer.setPageSize(QPageSize(QPageSize::A4));

  const QFont font = ReportFont(points_, bold_);
  const double dotsPerMm = printer.resolution() / 25.4;
  const auto widthMm = [&](const std::string& text, double points) {
    return QFontMetricsF(ReportFont(points, bold_), &printer).horizontalAdvance(FromCp1252(text)) / dotsPerMm;
  };

  // The widest line decides the orientation: landscape only when portrait would cut it.
  double widestMm = 0;
  for (const auto& line : lines_) {
    for (const auto& piece : line) widestMm = std::max(widestMm, piece.mm + widthMm(piece.text, points_));
  }
  double portraitWidthMm = QPageSize(QPageSize::A4).size(QPageSize::Millimeter).width() - 2 * kMarginMm;
  printer.setPageOrientation(widestMm > portraitWidthMm ? QPageLayout::Landscape : QPageLayout::Portrait);
  printer.setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);

  QPainter painter;
  if (!painter.begin(&printer)) return toPdf ? kErrorWritingFileMessage : kPrinterNotReadyMessage;
  const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
  const QFontMetricsF deviceMetrics(font, &printer);
  const double lineHeight = deviceMetrics.lineSpacing();
  double y = 0;
  for (const auto& line : lines_) {
    for (const auto& fitted : FitPrintedLine(line, page.width() / dotsPerMm, points_, widthMm)) {
      if (y + lineHeight > page.height() && y > 0) {
        printer.newPage();
        y = 0;
      }
      for (const PlacedPiece& piece : fitted) {
        painter.setFont(piece.points == points_ ? font : ReportFont(piece.points, bold_));
        painter.drawText(QPointF(piece.mm * dotsPerMm, y + deviceMetrics.ascent()), FromCp1252(piece.text));
      }
      y += lineHeight;
    }
  }
  if (!painter.end()) return toPdf ? kErrorWritingFileMessage : kPrinterNotReadyMessage;
  if (!toPdf) return {};
  return kReportSavedAsMessage + Utf8ToCp1252(QDir::toNativeSeparators(pdfPath).toStdString());
}

}  // namespace rc
