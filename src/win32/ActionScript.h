// For the window test: a script of the user's actions, played against the
// real controls through the real message loop, one step at a time from a
// thread timer (which the modal message boxes' loops dispatch too), with what
// happened written to a log. Only started by the --test-script option.
#pragma once

#include <windows.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

namespace rc {

class MainWindow;

class ActionScript {
 public:
  // Reads the script (UTF-8, one step a line); false when it cannot be read.
  bool Load(const std::wstring& scriptPath, const std::wstring& logPath);
  void Start(MainWindow& window);
  // Steps:
  //   type CONTROL TEXT        characters typed over the text of the control (a list box's field)
  //   click CONTROL            the button clicked
  //   choose CONTROL ENTRY     the list box's entry chosen from its list
  //   canvas-click LINE        a left click on the upper half of a canvas line
  //   key CONTROL CODE         a key (a virtual-key number) pressed and let go in the control
  //   await-box                waits until a message box is open
  //   box BUTTON TEXT          waits for a message box saying TEXT ("*TEXT": ending so, "TEXT*": beginning so),
  //                            answers OK or Cancel
  //   list BUTTON TEXT         waits for a list to choose from, logs its entries, chooses the first entry
  //                            beginning with TEXT ("*": the first entry) and answers OK or Cancel
  //   expect CONTROL TEXT      waits until the control shows TEXT
  //   pause NAME               writes NAME.ready beside the log and waits for NAME.go
  //   boxes                    logs every control's box in twips
  //   exit                     clicks Exit
  // and, as the system's own input (what has the focus gets the keys):
  //   keys TEXT                characters typed, {Return} {Tab} {Shift+Tab} {Down} {Up} {F4} {Alt+Down}
  //                            {PageDown} {PageUp} {Escape} keys pressed, {Tab*15} fifteen times
  //   wheel CONTROL NOTCHES    the pointer over the control, the wheel turned (positive: towards the user)
  //   wheel-lines N            the system's lines a notch, for this session
  //   dpi N                    the window told it is now on a screen of N dots per inch
  //   size PERCENT             the window's inside made PERCENT of the form's design size
  // and what the window shows, waited for:
  //   expect-focus CONTROL     the keyboard focus is in the control
  //   expect-dropped CONTROL   the list box's list is open
  //   expect-scroll VALUE PAGE the scroll bar at VALUE, its thumb a page of PAGE rows
  //   expect-line LINE TEXT    the canvas's line LINE (from 0) begins with TEXT
  //   captions                 logs where each label's and button's caption is drawn; fails on
  //                            one that reaches out of its box (or its frame)
  //   report NAME              logs the clock, the processor time used and the (peak) working set

 private:
  static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD);
  void Step();
  // true when the step is done; false to try it again on the next tick.
  bool Run(const std::string& step);
  void Log(const std::string& line);
  void Fail(const std::string& why);
  HWND FindBox() const;
  // Steps that reach the controls through the system's input and look at the window.
  bool RunInput(const std::string& verb, const std::string& name, const std::string& argument);
  bool RunCheck(const std::string& verb, const std::string& name, const std::string& argument);
  void CheckCaptions();
  void Report(const std::string& name);

  MainWindow* window_ = nullptr;
  std::vector<std::string> steps_;
  size_t next_ = 0;
  std::ofstream log_;
  std::wstring folder_;  // where the log and the pause files are
  std::chrono::steady_clock::time_point stepStarted_{};
  bool signalled_ = false;  // the pause being waited in has said so
  bool busy_ = false;
  bool finished_ = false;
};

}  // namespace rc
