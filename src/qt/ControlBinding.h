// One control model and its widget, kept in step both ways: the core's changes
// are mirrored onto the widget (with its signals blocked, so nothing echoes
// back), the user's edits go into the model, and the widget's events reach
// the handlers given in `events`.
#pragma once

#include <QObject>
#include <QWidget>
#include <functional>

#include "shell/ControlEvents.h"
#include "shell/Controls.h"

namespace rc {

class ControlBinding : public QObject {
  Q_OBJECT
 public:
  // Creates the widget as a child of parent at the control's place.
  ControlBinding(Control& control, QWidget* parent);
  ~ControlBinding() override;

  Control& Model() { return control_; }
  QWidget* Widget() { return widget_; }
  ControlEvents events;
  // The wheel turned over the widget: its delta, 120 a notch, positive away
  // from the user. Set for the canvas and its scroll bar, which then leave
  // the turn to it.
  std::function<void(int delta)> wheel;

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
