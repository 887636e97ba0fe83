// Picture1 on screen: paints the canvas's display list on white.
#pragma once

#include <QFrame>
#include <QPoint>

#include "shell/PictureBox.h"

namespace rc {

class CanvasWidget : public QFrame {
  Q_OBJECT
 public:
  CanvasWidget(PictureBox& picture, QWidget* parent);
  // A point of the widget in the canvas's own twips, measured from inside the border.
  QPointF ToTwips(QPoint widgetPoint) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  PictureBox& picture_;
};

}  // namespace rc
