#include "qt/CaptionLabel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <cmath>

namespace rc {
namespace {

// Breaks text at blanks into lines no wider than width; a word wider than the
// line stands alone and is cut off by the label's edge.
QStringList WrapLines(const QString& text, const QFontMetricsF& metrics, double width) {
  QStringList lines;
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    QString line;
    for (const QString& word : paragraph.split(QLatin1Char(' '))) {
      const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
      if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
        lines << line;
        line = word;
      } else {
        line = longer;
      }
    }
    lines << line;
  }
  return lines;
}

}  // namespace

CaptionLabel::CaptionLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void CaptionLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.setFont(font());
  const QFontMetricsF metrics(font());
  // The ink of the tallest and deepest letters decides the line height.
  const QRectF ink = metrics.tightBoundingRect(QStringLiteral("Abdfhklgjpqy"));
  const double lineHeight = std::ceil(ink.height()) + 1;
  double baseline = std::ceil(-ink.top());
  for (const QString& line : WrapLines(text(), metrics, width())) {
    painter.drawText(QPointF(0, baseline), line);
    baseline += lineHeight;
  }
}

}  // namespace rc
