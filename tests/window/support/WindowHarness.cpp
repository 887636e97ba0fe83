#include "window/support/WindowHarness.h"

#include "support/Canvas.h"

#include <cmath>

#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QTest>

#include "qt/CanvasWidget.h"
#include "qt/QtText.h"

namespace rc::test {

void TypeInto(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() < 0x80) {
      QTest::keyClick(widget, static_cast<char>(c.unicode()));
    } else {
      QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }
}

WindowHarness::WindowHarness(WindowOptions options) {
  if (options.folder.empty()) {
    temp_.emplace();
    folder_ = temp_->Path();
  } else {
    folder_ = options.folder;
  }
  pdfPrinter.ForcePdfForTesting(!options.printToDefaultPrinter);
  const bool real = options.printToPdf || options.printToDefaultPrinter;
  Printer& usedPrinter = real ? static_cast<Printer&>(pdfPrinter) : printer;
  form_ = std::make_unique<Form1>(FormPlatform{dialogs, clock, metrics, usedPrinter,
                                               options.hid ? *options.hid : noDevices, folder_.string(),
                                               [this] { ++endRequests; }, options.linkOnOwnThread});
  window_ = std::make_unique<MainWindow>(*form_);
  dialogs.SetParent(window_.get());
}

WindowHarness::~WindowHarness() {
  window_.reset();
  form_.reset();
}

MainWindow& WindowHarness::Start() {
  window_->Load();
  window_->show();
  if (!QTest::qWaitForWindowExposed(window_.get())) qWarning("the window was not exposed");
  window_->activateWindow();
  if (!QTest::qWaitForWindowActive(window_.get())) qWarning("the window did not become active");
  return *window_;
}

namespace {

// Inside a test function the failure is the test's; elsewhere (the driver) a warning.
void Fail(const std::string& what) {
  if (QTest::currentTestFunction()) {
    QTest::qFail(what.c_str(), __FILE__, __LINE__);
  } else {
    qWarning("%s", what.c_str());
  }
}

}  // namespace

QWidget* WindowHarness::Widget(const std::string& name) {
  QWidget* widget = window_->findChild<QWidget*>(QString::fromStdString(name));
  if (!widget) Fail("no widget named " + name);
  return widget;
}

void WindowHarness::Click(const std::string& name) {
  if (QWidget* widget = Widget(name)) QTest::mouseClick(widget, Qt::LeftButton);
}

void WindowHarness::Type(const std::string& name, const QString& text) {
  QWidget* widget = Widget(name);
  if (!widget) return;
  widget->setFocus(Qt::TabFocusReason);
  TypeInto(widget, text);
}

void WindowHarness::Retype(const std::string& name, const QString& text) {
  Key(name, Qt::Key_A, Qt::ControlModifier);
  Key(name, Qt::Key_Backspace);
  Type(name, text);
}

void WindowHarness::Choose(const std::string& comboName, int index) {
  auto* combo = As<QComboBox>(comboName);
  if (!combo) return;
  combo->setFocus(Qt::MouseFocusReason);
  combo->showPopup();
  QAbstractItemView* list = combo->view();
  const QRect item = list->visualRect(list->model()->index(index, 0));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
}

void WindowHarness::Choose(const std::string& comboName, const QString& item) {
  auto* combo = As<QComboBox>(comboName);
  if (!combo) return;
  const int index = combo->findText(item, Qt::MatchExactly);
  if (index < 0) {
    Fail("no entry " + item.toStdString() + " in " + comboName);
    return;
  }
  Choose(comboName, index);
}

void WindowHarness::Key(const std::string& name, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QWidget* widget = Widget(name);
  if (!widget) return;
  widget->setFocus(Qt::TabFocusReason);
  QTest::keyClick(widget, key, modifiers);
}

void WindowHarness::ClickCanvas(double xTwips, double yTwips, Qt::MouseButton button) {
  auto* canvas = qobject_cast<CanvasWidget*>(Widget("Picture1"));
  if (!canvas) return;
  const QPointF at = canvas->ToWidget(xTwips, yTwips);
  QTest::mouseClick(canvas, button, Qt::NoModifier, QPoint(static_cast<int>(at.x()), static_cast<int>(at.y())));
}

void WindowHarness::Tick() { window_->Tick(); }

int WindowHarness::ShownRows() {
  const auto lines = Canvas();
  int rows = 0;
  for (size_t line = 4; line < lines.size(); ++line) rows += lines[line].find_first_not_of(' ') != std::string::npos;
  return rows;
}

std::vector<std::string> WindowHarness::Canvas() { return CanvasLines(form_->Picture1, metrics); }

std::optional<int> WindowHarness::MarkedLine() {
  const double h = form_->Picture1.TextHeight("hi");
  for (const CanvasItem& item : form_->Picture1.Items()) {
    if (const auto* box = std::get_if<CanvasBox>(&item)) return static_cast<int>(std::lround(box->y / h));
  }
  return std::nullopt;
}

}  // namespace rc::test
