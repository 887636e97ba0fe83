#include "qt/CanvasWidget.h"

#include <QFontMetricsF>
#include <QPainter>
#include <type_traits>

#include "qt/CanvasFont.h"
#include "qt/QtText.h"

namespace rc {

CanvasWidget::CanvasWidget(PictureBox& picture, QWidget* parent) : QFrame(parent), picture_(picture) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(kCanvasBorder);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Base);
  setFocusPolicy(Qt::StrongFocus);
}

QPointF CanvasWidget::ToTwips(QPoint widgetPoint) const {
  const QPoint inside = widgetPoint - contentsRect().topLeft();
  return QPointF(inside.x() * kTwipsPerPixel, inside.y() * kTwipsPerPixel);
}

void CanvasWidget::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);  // the border
  QPainter painter(this);
  const QRect inside = contentsRect();
  painter.setClipRect(inside);
  painter.translate(inside.topLeft());
  painter.setPen(Qt::black);
  for (const CanvasItem& item : picture_.Items()) {
    std::visit(
        [&painter](const auto& drawn) {
          using T = std::decay_t<decltype(drawn)>;
          if constexpr (std::is_same_v<T, CanvasText>) {
            const QFont font = CanvasFont(drawn.points);
            painter.setFont(font);
            const QPointF baseline(drawn.x / kTwipsPerPixel,
                                   drawn.y / kTwipsPerPixel + QFontMetricsF(font).ascent());
            painter.drawText(baseline, ToQt(drawn.text));
          } else {
            const QRectF box(drawn.x / kTwipsPerPixel, drawn.y / kTwipsPerPixel, drawn.width / kTwipsPerPixel,
                             drawn.height / kTwipsPerPixel);
            if (drawn.filled) {
              painter.fillRect(box, Qt::black);
            } else {
              painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
            }
          }
        },
        item);
  }
}

}  // namespace rc
