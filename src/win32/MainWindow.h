// Form1 on screen: one window per control model at its place, the user's
// events forwarded to Form1's handlers, and Timer1 as a window timer.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "shell/Form1.h"
#include "views/WheelScroll.h"
#include "win32/ControlWindow.h"

namespace rc {

class Win32Dialogs;

class MainWindow {
 public:
  MainWindow(Form1& form, Win32Dialogs& dialogs);
  // Runs Form_Terminate: the window object goes away with the program.
  ~MainWindow();
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // Form_Load, then Timer1 runs at its interval while Timer1Enabled is set;
  // then the window is shown.
  void Load(int show);
  // The message loop, until the program ends; returns the exit code.
  int Run();

  HWND Handle() const { return hwnd_; }
  Form1& Form() { return form_; }
  // The window of a control, by the control's name; nullptr for none.
  ControlWindow* Control(const std::string& name);
  // Every control's window, in the order the form lists them.
  const std::vector<std::unique_ptr<ControlWindow>>& Controls() const { return controls_; }
  // The size of the form on screen against its design size.
  double Scale() const { return scale_; }
  // The resolution of the screen the window is on, in dots per inch.
  int Dpi() const { return dpi_; }

 private:
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  ControlWindow* ById(int id);
  ControlWindow* ByWindow(HWND hwnd);
  ControlWindow* OfKind(ControlKind kind);
  void ConnectHandlers();
  void SetTabOrder();
  // What the message loop takes before the controls see it: Tab and
  // Shift+Tab along the tab order, Return on a button, the wheel over the
  // canvas. true when the message was taken.
  bool Intercept(const MSG& message);
  bool MoveFocus(HWND from, bool backwards);
  // The wheel turned with the pointer at `screen`: the canvas's scroll bar
  // moves when the pointer is over the canvas or the bar.
  bool Wheel(POINT screen, int delta);
  void OpenToFitScreen();
  void ApplyScale(double scale, bool force = false);
  void Tick();

  Form1& form_;
  Win32Dialogs& dialogs_;
  HWND hwnd_ = nullptr;
  std::vector<std::unique_ptr<ControlWindow>> controls_;
  std::vector<HWND> tabOrder_;
  HWND lastFocus_ = nullptr;
  WheelScroll wheel_;
  double scale_ = 0;
  int dpi_ = 96;
  UINT interval_ = 0;
  bool insideTick_ = false;
  bool terminated_ = false;
};

}  // namespace rc
