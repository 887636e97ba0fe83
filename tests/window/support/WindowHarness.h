// End-to-end helpers for the real window: real widgets, real clicks and typing,
// real message boxes, real files in a program folder. Every window test program
// is compiled with these files; the driver of tools/screenshot uses them too.
//
//   WindowHarness w;                         // a fresh temporary program folder, no timer attached
//   std::filesystem::create_directory(w.Folder() / "UserData");  // files before the start, if any
//   WriteBytes(w.Folder() / "UserData" / "Team.txt", bytes);
//   w.Start();                               // Form_Load, the window shown and active, Timer1 running
//   w.Type("Text_Athlete", "12");            // focus and key presses into a text or combo box
//   w.Retype("Text_Athlete", "7");           // the same over whatever the box held (select all, erase, type)
//   w.Click("Command_Enter");                // a mouse click on a button
//   w.Choose("Combo1", "Team.txt");          // picks a list entry as the user does (then the _Click handler)
//   w.Key("Combo2", Qt::Key_Delete);         // press and release: the _KeyUp handler
//   w.ClickCanvas(300, 1000);                // mouse-down on Picture1 at twips inside its border
//   w.Tick();                                // one Timer1 tick now, as the QTimer would run it
//   w.messages.answers = {true, false};      // OK, then Cancel, for the next questions
//   w.messages.Texts()                       // every message box shown so far, in order
//   w.As<QLineEdit>("Text_Name")->text()     // a control's widget, found by its objectName
//   w.form()                                 // the Form1 behind the window, to read tables and state
//
// Options: another HidPlatform (a simulated timer), a given program folder,
// the link on its own thread as in the program, the program's own printer
// writing PDFs under Reports/. The clock is a FakeClock (the start-up wait
// takes no time), the printer a FakePrinter unless asked, the canvas metrics
// and message boxes are the real Qt ones. A message box that no test expects is
// still answered (OK, or Cancel for a question), so a test never hangs on one.
#pragma once

#include <QString>
#include <QWidget>
#include <Qt>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "qt/CanvasFont.h"
#include "qt/MainWindow.h"
#include "qt/QtDialogs.h"
#include "qt/QtPrinter.h"
#include "support/Fakes.h"
#include "window/support/MessageBoxes.h"
#include "support/TempFolder.h"

namespace rc::test {

// Key presses that type text into a widget, any Unicode character included.
void TypeInto(QWidget* widget, const QString& text);

struct WindowOptions {
  HidPlatform* hid = nullptr;        // nullptr: no timer attached
  std::filesystem::path folder;      // empty: a fresh temporary folder, removed afterwards
  bool linkOnOwnThread = false;
  bool printToPdf = false;           // the program's QtPrinter, always to a PDF, instead of the FakePrinter
  bool printToDefaultPrinter = false;  // the program's QtPrinter as the program prints: to the default printer
};

class WindowHarness {
 public:
  explicit WindowHarness(WindowOptions options = {});
  ~WindowHarness();
  WindowHarness(const WindowHarness&) = delete;
  WindowHarness& operator=(const WindowHarness&) = delete;

  // Runs the start-up, shows the window and waits until it is on screen and active.
  MainWindow& Start();
  Form1& form() { return *form_; }
  MainWindow& window() { return *window_; }
  const std::filesystem::path& Folder() const { return folder_; }

  // The widget of a control by its name; a test failure names a missing one.
  QWidget* Widget(const std::string& name);
  template <typename W>
  W* As(const std::string& name) {
    return qobject_cast<W*>(Widget(name));
  }

  void Click(const std::string& name);
  void Type(const std::string& name, const QString& text);
  void Retype(const std::string& name, const QString& text);
  void Choose(const std::string& comboName, int index);
  void Choose(const std::string& comboName, const QString& item);
  void Key(const std::string& name, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void ClickCanvas(double xTwips, double yTwips, Qt::MouseButton button = Qt::LeftButton);
  void Tick();
  // The rows of the table drawn on the canvas (lines 4 on with text); for a table shorter than a page, all of it.
  int ShownRows();
  // The canvas as lines of text, laid out at their columns.
  std::vector<std::string> Canvas();
  // The canvas line the selection mark is drawn on, if any.
  std::optional<int> MarkedLine();

  FakeClock clock;
  QtCanvasMetrics metrics;
  FakePrinter printer;
  QtPrinter pdfPrinter;  // used with printToPdf and printToDefaultPrinter
  NoDevices noDevices;
  QtDialogs dialogs;
  MessageBoxes messages;
  int endRequests = 0;  // how often the program asked to end

 private:
  std::optional<TempFolder> temp_;
  std::filesystem::path folder_;
  std::unique_ptr<Form1> form_;
  std::unique_ptr<MainWindow> window_;
};

}  // namespace rc::test
