// A label that lays out its caption as the old bitmap fonts did: lines as tall
// as the letters, not as the font's generous line spacing, so that a 12-point
// caption fits a 17-pixel label and two lines fit a 33-pixel one. Wraps at
// blanks, top-left aligned.
#pragma once

#include <QLabel>

namespace rc {

class CaptionLabel : public QLabel {
  Q_OBJECT
 public:
  explicit CaptionLabel(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace rc
