// Form1 on screen: one widget per control model at its place, the user's
// events forwarded to Form1's handlers, and Timer1 as a QTimer.
#pragma once

#include <QTimer>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "qt/ControlBinding.h"
#include "shell/Form1.h"
#include "views/WheelScroll.h"

namespace rc {

class MainWindow : public QWidget {
  Q_OBJECT
 public:
  explicit MainWindow(Form1& form, QWidget* parent = nullptr);
  // Runs Form_Terminate: the window object goes away with the program.
  ~MainWindow() override;

  // Form_Load, then Timer1 runs at its interval while Timer1Enabled is set.
  void Load();
  // The widget of a control, by the control's name (also its objectName); nullptr for none.
  QWidget* ControlWidget(const std::string& name) const;
  QTimer& Timer1() { return timer_; }
  Form1& Form() { return form_; }
  // One tick of Timer1, as the QTimer runs it at every interval.
  void Tick();
  // The size of the form on screen against its design size: every control's
  // box and font, and the canvas's picture, are shown at this scale.
  double Scale() const { return scale_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  // The user's new size rescales the whole form.
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ConnectHandlers();
  void SetTabOrder();
  void OpenToFitScreen();
  void ApplyScale(double scale);

  Form1& form_;
  std::vector<std::unique_ptr<ControlBinding>> bindings_;
  QTimer timer_;
  WheelScroll wheel_;
  double scale_ = 1.0;
};

}  // namespace rc
