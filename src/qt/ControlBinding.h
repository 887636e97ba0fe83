// One control model and its widget, kept in step both ways: the core's changes
// are mirrored onto the widget (with its signals blocked, so nothing echoes
// back), the user's edits go into the model, and the widget's events reach
// the handlers given in `events`.
#pragma once

#include <QObject>
#include <QWidget>
#include <functional>

#include "shell/Controls.h"

namespace rc {

struct ControlEvents {
  std::function<void()> click;  // a button clicked, or a list entry chosen (after the model took it)
  std::function<void(int keyCode, int shift)> keyUp;
  std::function<void(int button, int shift, double x, double y)> mouseDown;  // twips inside the control
  std::function<void()> gotFocus;  // focus moved here by the user, not by window activation
};

class ControlBinding : public QObject {
  Q_OBJECT
 public:
  // Creates the widget as a child of parent at the control's place.
  ControlBinding(Control& control, QWidget* parent);
  ~ControlBinding() override;

  Control& Model() { return control_; }
  QWidget* Widget() { return widget_; }
  ControlEvents events;

  // Copies the model's state onto the widget.
  void Mirror();
  // Puts the widget on the control's box and gives it the control's font, both
  // at scale times their design size.
  void Place(double scale);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* CreateWidget(QWidget* parent);
  void MirrorList();
  void FitListToItems();

  Control& control_;
  QWidget* widget_;
  Colour shownColour_;
};

}  // namespace rc
