#include "qt/CanvasFont.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <map>

#include "qt/QtText.h"

namespace rc {
namespace {

// Picture1's size; the metrics are needed before the form that owns it exists.
constexpr int kCanvasWidthTwips = 9135;
constexpr int kCanvasHeightTwips = 7335;
constexpr double kBasePoints = 8.0;
constexpr int kTableColumns = 120;   // the result table's last column ends before 120
constexpr int kLongLineColumns = 110;  // the longest instruction line has 109 characters
constexpr int kPageLines = 37;       // the start list's page
constexpr int kSmallestPixels = 6;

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

double CharWidthPixels(const QFont& font) {
  // A long run averages out any rounding of single advances.
  return QFontMetricsF(font).horizontalAdvance(QString(100, QLatin1Char('0'))) / 100.0;
}

constexpr double kInsideWidth = static_cast<double>(kCanvasWidthTwips) / kTwipsPerPixel - 2 * kCanvasBorder;
constexpr double kInsideHeight = static_cast<double>(kCanvasHeightTwips) / kTwipsPerPixel - 2 * kCanvasBorder;

bool Fits(int pixels, int columns) {
  QFont font = FontAtPixels(pixels);
  return CharWidthPixels(font) * columns <= kInsideWidth && QFontMetricsF(font).height() * kPageLines <= kInsideHeight;
}

int BasePixels() {
  static const int pixels = [] {
    int p = 24;
    while (p > kSmallestPixels && !Fits(p, kTableColumns)) --p;
    return p;
  }();
  return pixels;
}

}  // namespace

QFont CanvasFont(double points) {
  static std::map<double, int> chosen;  // the window's thread only
  auto found = chosen.find(points);
  if (found == chosen.end()) {
    const int base = BasePixels();
    int pixels = std::max(kSmallestPixels, static_cast<int>(std::lround(base * points / kBasePoints)));
    while (pixels > base && !Fits(pixels, kLongLineColumns)) --pixels;
    found = chosen.emplace(points, pixels).first;
  }
  return FontAtPixels(found->second);
}

double CanvasLinePixels(double points) {
  // Rounded down a little, so that 37 lines never add up past the height.
  const double fullPage = std::floor(kInsideHeight / kPageLines * 100) / 100;
  const QFont font = CanvasFont(points);
  return std::max(QFontMetricsF(font).height(), fullPage * font.pixelSize() / BasePixels());
}

double CanvasBaseline(double points) {
  const QFontMetricsF metrics(CanvasFont(points));
  return (CanvasLinePixels(points) - metrics.height()) / 2 + metrics.ascent();
}

const QtCanvasMetrics::Sizes& QtCanvasMetrics::At(double points) {
  auto found = cache_.find(points);
  if (found != cache_.end()) return found->second;
  QFont font = CanvasFont(points);
  Sizes sizes{CanvasLinePixels(points) * kTwipsPerPixel, CharWidthPixels(font) * kTwipsPerPixel};
  return cache_.emplace(points, sizes).first->second;
}

double QtCanvasMetrics::TextHeight(const std::string&, double points) { return At(points).lineHeight; }

double QtCanvasMetrics::AverageCharWidth(double points) { return At(points).charWidth; }

}  // namespace rc
