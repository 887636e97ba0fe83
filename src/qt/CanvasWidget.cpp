/*
 * Paints a PictureBox's display list inside a sunken QFrame and converts between widget pixels and
 * the canvas's twips. Items stay in twips at design size: paintEvent divides them into pixels and
 * lets the painter's scale_ enlarge everything, so ToTwips and ToWidget must use the same scale_
 * and contentsRect origin as painting. Drawing takes two passes over the items, boxes last.
 */
#include "qt/CanvasWidget.h"

#include <QFontMetricsF>
#include <QPainter>
#include <type_traits>

#include "qt/CanvasFont.h"
#include "qt/QtText.h"

namespace rc {

CanvasWidget::CanvasWidget(PictureBox& picture, QWidget* parent) : QFrame(parent), picture_(picture) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // The frame's line width is the canvas border, so contentsRect starts kCanvasBorder pixels in on
  // each side, the origin every conversion uses.
  setLineWidth(kCanvasBorder);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Base);
  setFocusPolicy(Qt::StrongFocus);
}

void CanvasWidget::SetScale(double scale) {
  if (scale == scale_) return;
  scale_ = scale;
  update();
}

QPointF CanvasWidget::ToTwips(QPoint widgetPoint) const {
  const QPoint inside = widgetPoint - contentsRect().topLeft();
  // scale_ divides here, so it must stay nonzero; at scale 2 a click 10 pixels inside the border
  // gives 5 * kTwipsPerPixel twips.
  return QPointF(inside.x() * kTwipsPerPixel / scale_, inside.y() * kTwipsPerPixel / scale_);
}

QPointF CanvasWidget::ToWidget(double xTwips, double yTwips) const {
  return QPointF(contentsRect().topLeft()) + QPointF(xTwips, yTwips) * (scale_ / kTwipsPerPixel);
}

void CanvasWidget::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);  // the border
  QPainter painter(this);
  const QRect inside = contentsRect();
  // Clipping keeps items beyond the canvas from painting over the border drawn just above.
  painter.setClipRect(inside);
  painter.translate(inside.topLeft());
  // The display list is laid out at the design size; the painter enlarges or
  // shrinks all of it alike, so lines and columns keep their places.
  painter.scale(scale_, scale_);
  painter.setPen(Qt::black);
  // Boxes mark lines: they go over the text, in a second pass, so that a
  // filled box inverts what it covers instead of hiding it.
  for (int pass = 0; pass < 2; ++pass) {
    for (const CanvasItem& item : picture_.Items()) {
      std::visit(
          [&painter, pass](const auto& drawn) {
            using T = std::decay_t<decltype(drawn)>;
            if constexpr (std::is_same_v<T, CanvasLine>) {
              if (pass != 0) return;
              painter.save();
              painter.setRenderHint(QPainter::Antialiasing);
              if (drawn.light) painter.setPen(QColor(kLightLineGrey, kLightLineGrey, kLightLineGrey));
              // save and restore keep the grey pen and antialiasing from reaching later items.
              painter.drawLine(QPointF(drawn.x1, drawn.y1) / kTwipsPerPixel, QPointF(drawn.x2, drawn.y2) / kTwipsPerPixel);
              painter.restore();
            } else if constexpr (std::is_same_v<T, CanvasPoint>) {
              if (pass != 0) return;
              const double side = drawn.size / kTwipsPerPixel;
              // The square is centred on the point: its corner lies half a side up and left of x,
              // y.
              const QRectF square(drawn.x / kTwipsPerPixel - side / 2, drawn.y / kTwipsPerPixel - side / 2, side, side);
              if (drawn.filled) {
                painter.fillRect(square, Qt::black);
              } else {
                painter.fillRect(square, Qt::white);
                painter.drawRect(square);
              }
            } else if constexpr (std::is_same_v<T, CanvasText>) {
              if (pass != 0) return;
              const QFont font = CanvasFont(drawn.points);
              painter.setFont(font);
              const QPointF baseline(drawn.x / kTwipsPerPixel,
                                     drawn.y / kTwipsPerPixel + CanvasBaseline(drawn.points));
              painter.drawText(baseline, ToQt(drawn.text));
            } else {
              if (pass != 1) return;
              const QRectF box(drawn.x / kTwipsPerPixel, drawn.y / kTwipsPerPixel, drawn.width / kTwipsPerPixel,
                               drawn.height / kTwipsPerPixel);
              if (drawn.filled) {
                painter.save();
                // XOR with white inverts each pixel under the box: black text on white comes out
                // white on black.
                painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
                painter.fillRect(box, Qt::white);
                painter.restore();
              } else {
                // Pulling each edge in by half a unit keeps the outline inside the box rather than
                // centred on its edge.
                painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
              }
            }
          },
          item);
    }
  }
}

}  // namespace rc
