// Picture1 on screen: paints the canvas's display list on white, at the
// form's scale, so the picture is the same at any window size.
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
  // The reverse, to the pixel: where a point of the canvas shows in the widget.
  QPointF ToWidget(double xTwips, double yTwips) const;
  void SetScale(double scale);
  double Scale() const { return scale_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  PictureBox& picture_;
  double scale_ = 1.0;
};

}  // namespace rc
