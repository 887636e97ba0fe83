/*
 * Draws a word-wrapped caption at a size FitCaption picks so the text fits the label's box. Layout
 * hands FitCaption a callback that measures any trial point size; paintEvent draws each laid-out
 * line at its own baseline instead of QLabel's painting.
 */
#include "qt/CaptionLabel.h"

#include <QFontMetricsF>
#include <QPainter>

#include "qt/QtText.h"

namespace rc {
namespace {

// The font comes by value, so the label's own font is left unchanged.
QFont AtSize(QFont font, double points) {
  font.setPointSizeF(points);
  return font;
}

}  // namespace

CaptionLabel::CaptionLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

CaptionLayout CaptionLabel::Layout() const {
  const QFont wanted = font();
  return FitCaption(FromQt(text()), width(), height(), wanted.pointSizeF(), [&wanted](double points) {
    const QFontMetricsF metrics(AtSize(wanted, points));
    // The ink of the tallest and deepest letters decides the line height.
    const QRectF ink = metrics.tightBoundingRect(QString::fromLatin1(kCaptionInkSample));
    // The ink's top is negative above the baseline, so negating it gives the height above as a
    // positive number.
    return CaptionFace{-ink.top(), ink.bottom(),
                       [metrics](const std::string& text) { return metrics.horizontalAdvance(ToQt(text)); }};
  });
}

void CaptionLabel::paintEvent(QPaintEvent*) {
  const CaptionLayout layout = Layout();
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.setFont(AtSize(font(), layout.size));
  double baseline = layout.firstBaseline;
  for (const std::string& line : layout.lines) {
    painter.drawText(QPointF(0, baseline), ToQt(line));
    baseline += layout.lineHeight;
  }
}

}  // namespace rc
