// A label that lays out its caption as the old bitmap fonts did: lines as tall
// as the letters, not as the font's generous line spacing, so that a 12-point
// caption fits a 17-pixel label and two lines fit a 33-pixel one. Wraps at
// blanks, top-left aligned; where the face at hand is larger than the box
// allows, it is drawn smaller (views/CaptionFit.h), so nothing is cut.
#pragma once

#include <QLabel>

#include "views/CaptionFit.h"

namespace rc {

class CaptionLabel : public QLabel {
  Q_OBJECT
 public:
  explicit CaptionLabel(QWidget* parent);
  // The caption as it is drawn at the label's size and font.
  CaptionLayout Layout() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace rc
