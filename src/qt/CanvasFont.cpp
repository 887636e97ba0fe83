#include "qt/CanvasFont.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QString>

#include "qt/QtText.h"
#include "views/CanvasFit.h"

namespace rc {
namespace {

// Sizes in whole pixels, from 24 down to 6.
constexpr CanvasUnits kPixelUnits{1.0 / kTwipsPerPixel, 1, 6, 24};

// A narrow fixed-pitch face lets 120 columns fit at a readable glyph size:
// the condensed face of the printed reports gives the tallest letters, then
// Inconsolata; DejaVu Sans Mono (wider, so smaller) stands in where both are missing.
const QString& CanvasFamily() {
  static const QString family = [] {
    for (const char* face : {"League Mono Condensed", "Inconsolata"}) {
      if (QFontDatabase::hasFamily(QString::fromLatin1(face))) return QString::fromLatin1(face);
    }
    return QStringLiteral("DejaVu Sans Mono");
  }();
  return family;
}

QFont FontAtPixels(int pixels) {
  QFont font(CanvasFamily());
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  font.setPixelSize(pixels);
  return font;
}

CanvasFit& Fit() {
  static CanvasFit fit(
      [](int pixels) {
        const QFont font = FontAtPixels(pixels);
        const QFontMetricsF metrics(font);
        // A long run averages out any rounding of single advances.
        return CanvasFaceMeasure{metrics.ascent(), metrics.height(),
                                 metrics.horizontalAdvance(QString(100, QLatin1Char('0'))) / 100.0};
      },
      kPixelUnits);
  return fit;
}

}  // namespace

QFont CanvasFont(double points) { return FontAtPixels(Fit().At(points).size); }

double CanvasLinePixels(double points) { return Fit().At(points).line; }

double CanvasBaseline(double points) { return Fit().At(points).baseline; }

double QtCanvasMetrics::TextHeight(const std::string&, double points) { return Fit().At(points).line * kTwipsPerPixel; }

double QtCanvasMetrics::AverageCharWidth(double points) { return Fit().At(points).charWidth * kTwipsPerPixel; }

}  // namespace rc
