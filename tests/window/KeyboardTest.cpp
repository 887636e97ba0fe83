// The keyboard and the wheel only, as a coach at a laptop (the Windows
// edition's tests/win32/keyboard.actions does the same under Wine): a group
// of 40 picked from its open list, its start list scrolled with the wheel and
// the paging keys, three athletes typed with Return between them and the
// focus staying in the box, and Return on a focused button pressing it.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <filesystem>

#include "support/Canvas.h"
#include "window/support/WindowHarness.h"

namespace rc::test {
namespace {

namespace fs = std::filesystem;

// The control whose widget holds the focus (a list box's edit field belongs to it).
QString FocusedControl() {
  for (QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget()) {
    if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_"))) {
      return widget->objectName();
    }
  }
  return {};
}

// Keys as the focus gets them.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int times = 1) {
  for (int i = 0; i < times; ++i) QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

void TypeHere(const QString& text) { TypeInto(QApplication::focusWidget(), text); }

// The wheel turned over a widget by whole notches (positive: towards the user).
void Wheel(QWidget* widget, int notches) {
  const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
  QWheelEvent turn(at, widget->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
  QApplication::sendEvent(widget, &turn);
}

std::string FirstCanvasLine(WindowHarness& w) {
  const std::vector<std::string> lines = CanvasLines(w.form().Picture1, w.metrics);
  return lines.empty() ? std::string() : lines.front();
}

}  // namespace

class KeyboardTest : public QObject {
  Q_OBJECT
 private slots:
  // The entry picked in a list is selected whole, as Windows selects it, so
  // that a name typed at once replaces "New Group"; with the mouse or the keys.
  void aPickedEntryIsReplacedByWhatIsTypedNext() {
    for (bool keys : {false, true}) {
      WindowHarness w;
      w.Start();
      auto* groups = w.As<QComboBox>("Combo1");
      if (keys) {
        groups->setFocus(Qt::MouseFocusReason);
        Press(Qt::Key_F4);
        QTRY_VERIFY(groups->view()->isVisible());
        QTest::keyClick(groups->view(), Qt::Key_Return);  // the first entry
        QTRY_VERIFY(!groups->view()->isVisible());
      } else {
        w.Choose("Combo1", QStringLiteral("New Group"));
      }
      QCOMPARE(groups->currentText(), QStringLiteral("New Group"));
      TypeHere(QStringLiteral("Relay Team"));
      QCOMPARE(groups->currentText(), QStringLiteral("Relay Team"));
      QCOMPARE(w.form().Combo1.Text(), std::string("Relay Team"));
    }
  }

  void aGroupPickedScrolledAndTypedIntoWithoutTheMouse() {
    WindowHarness w;
    fs::create_directories(w.Folder() / "UserData");
    WriteBytes(w.Folder() / "UserData" / "Harriers.txt",
               ReadBytes(fs::path(RC_FIXTURES_DIR) / "files" / "Harriers.txt"));
    w.Start();
    QCOMPARE(FocusedControl(), QStringLiteral("Text_Athlete"));

    // The group list's own list opened from the keyboard, its second entry picked with Return.
    Press(Qt::Key_Tab, Qt::NoModifier, 20);
    QCOMPARE(FocusedControl(), QStringLiteral("Combo1"));
    auto* groups = w.As<QComboBox>("Combo1");
    Press(Qt::Key_F4);
    QTRY_VERIFY(groups->view()->isVisible());
    QTest::keyClick(groups->view(), Qt::Key_Down);
    QTest::keyClick(groups->view(), Qt::Key_Return);
    QTRY_VERIFY(!groups->view()->isVisible());
    QCOMPARE(groups->currentText(), QStringLiteral("Harriers.txt"));
    QCOMPARE(FirstCanvasLine(w), std::string("Group  = Harriers.txt"));

    // The wheel over the start list, as many lines a notch as the system says.
    auto* bar = w.As<QScrollBar>("VScroll1");
    QCOMPARE(bar->pageStep(), 37);
    QCOMPARE(bar->maximum(), 17);
    const int systemLines = QApplication::wheelScrollLines();
    QApplication::setWheelScrollLines(4);
    Wheel(w.Widget("Picture1"), 1);
    QCOMPARE(bar->value(), 4);
    QCOMPARE(FirstCanvasLine(w), std::string("EventName 1  =  Sit-ups"));
    Wheel(w.Widget("Picture1"), 2);
    QCOMPARE(bar->value(), 12);
    Wheel(w.Widget("VScroll1"), -1);
    QCOMPARE(bar->value(), 8);
    QApplication::setWheelScrollLines(systemLines);

    // Page Down and Page Up on the scroll bar move by the page shown.
    Press(Qt::Key_Backtab, Qt::ShiftModifier, 3);
    QCOMPARE(FocusedControl(), QStringLiteral("VScroll1"));
    Press(Qt::Key_PageDown);
    QCOMPARE(bar->value(), 17);
    Press(Qt::Key_PageUp);
    QCOMPARE(bar->value(), 0);

    // Three athletes, Return after each; the focus stays in the box typed in.
    Press(Qt::Key_Tab, Qt::NoModifier, 19);  // on round the 36 stops to the first
    QCOMPARE(FocusedControl(), QStringLiteral("Text_Athlete"));
    TypeHere(QStringLiteral("41"));
    Press(Qt::Key_Tab);
    TypeHere(QStringLiteral("Ada Lowe"));
    Press(Qt::Key_Return);
    QCOMPARE(FocusedControl(), QStringLiteral("Text_Name"));
    QVERIFY(w.As<QLineEdit>("Text_Athlete")->text().isEmpty());
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    TypeHere(QStringLiteral("42"));
    Press(Qt::Key_Tab);
    TypeHere(QStringLiteral("Bo Reed"));
    Press(Qt::Key_Return);
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    TypeHere(QStringLiteral("43"));
    Press(Qt::Key_Tab);
    TypeHere(QStringLiteral("Cy Park"));
    Press(Qt::Key_Tab);
    TypeHere(QStringLiteral("15"));
    Press(Qt::Key_Return);
    QCOMPARE(FocusedControl(), QStringLiteral("Text_Age"));
    const std::string group = ReadBytes(w.Folder() / "UserData" / "Harriers.txt");
    for (const char* athlete : {"41 , Ada Lowe ,  ,  ,  ,  , \r\n", "42 , Bo Reed ,  ,  ,  ,  , \r\n",
                                "43 , Cy Park , 15 ,  ,  ,  , \r\n"}) {
      QVERIFY2(group.find(athlete) != std::string::npos, athlete);
    }
    QVERIFY(group.find("40 , Jo Vega , 13 ,  ,  ,  , \r\n") != std::string::npos);

    // Return on a focused button presses it, as the space bar does.
    Press(Qt::Key_Tab, Qt::NoModifier, 24);
    QCOMPARE(FocusedControl(), QStringLiteral("Command_TestZozezov"));
    Press(Qt::Key_Return);
    QCOMPARE(FirstCanvasLine(w).substr(0, 3), std::string("SEQ"));
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    Press(Qt::Key_Return);
    QCOMPARE(FirstCanvasLine(w), std::string("Group  = Harriers.txt"));
  }
};

}  // namespace rc::test

QTEST_MAIN(rc::test::KeyboardTest)
#include "KeyboardTest.moc"
