// The window as it opens: every control at its place with its caption, font
// and colour, and the Tab order.
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "window/support/WindowHarness.h"

namespace rc::test {
namespace {

// A few controls at their design places, so the twips-to-pixels mapping is
// pinned by numbers of its own; the others come from the same table.
struct Expected {
  const char* name;
  const char* caption;
  int left, top, width, height;  // twips
};

const Expected kPinned[] = {
    {"Label_Main1", "Tamsel Timing  RI Vevadid Edarod", 240, 360, 6555, 375},
    {"Picture1", "", 120, 1200, 9135, 7335},
    {"Combo2", "", 11520, 8160, 2535, 315},
    {"Exit", "Exit", 14400, 9360, 2175, 495},
    {"Command_Season", "Season", 14400, 1680, 2175, 495},
    {"Command_Export", "Export", 14400, 5520, 2175, 495},
};

const char* const kTabOrder[] = {
    "Text_Athlete", "Text_Name", "Text_Age", "Text_Height", "Text_Weight", "Text_Misc",
    "Text_Event0", "Text_Event1", "Text_Event2", "Text_Event3", "Text_Event4", "Text_Event5",
    "Text_Event6", "Text_Event7", "Text_Event8", "Text_Event9", "Command_Enter", "VScroll1",
    "Picture1", "Combo2", "Combo1", "GetMemory", "SortData", "Command_Split",
    "Command_Finish", "Command_StartList", "Command_TestZozezov", "Command_Versions", "PrintC", "Exit", "Command_Score",
    "Command_SortRank", "Combo3", "Command_Instructions", "Command_Season", "Command_Export"};

QRect Pixels(const ControlGeometry& c) { return QRect(c.left / 15, c.top / 15, c.width / 15, c.height / 15); }

bool KindMatches(QWidget* widget, ControlKind kind) {
  switch (kind) {
    case ControlKind::Label: return qobject_cast<QLabel*>(widget) != nullptr;
    case ControlKind::Button: return qobject_cast<QPushButton*>(widget) != nullptr;
    case ControlKind::TextBox: return qobject_cast<QLineEdit*>(widget) != nullptr;
    case ControlKind::ComboBox: return qobject_cast<QComboBox*>(widget) != nullptr;
    case ControlKind::Picture: return widget->inherits("rc::CanvasWidget");
    case ControlKind::ScrollBar: return qobject_cast<QScrollBar*>(widget) != nullptr;
  }
  return false;
}

QString Caption(QWidget* widget) {
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
  if (auto* button = qobject_cast<QPushButton*>(widget)) return button->text();
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text();
  if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->currentText();
  return {};
}

// The colour of a widget at a point away from its caption and border.
QColor ColourAt(QWidget* widget, int x, int y) {
  const QImage image = widget->grab().toImage();
  const double scale = static_cast<double>(image.width()) / widget->width();
  return image.pixelColor(static_cast<int>(x * scale), static_cast<int>(y * scale));
}

QColor FaceColour(QWidget* button) { return ColourAt(button, 6, button->height() / 2); }

bool Near(const QColor& a, const QColor& b) {
  return std::abs(a.red() - b.red()) <= 12 && std::abs(a.green() - b.green()) <= 12 &&
         std::abs(a.blue() - b.blue()) <= 12;
}

// The control whose widget holds the focus (a list box's edit field belongs to it).
QString FocusedControl() {
  for (QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget()) {
    if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_"))) {
      return widget->objectName();
    }
  }
  return {};
}

}  // namespace

class LayoutTest : public QObject {
  Q_OBJECT
 private slots:
  void windowTitleSizeAndBackground() {
    WindowHarness w;
    MainWindow& window = w.window();
    QCOMPARE(window.windowTitle(), QStringLiteral("Tamsel Timing  RI Vevadid Edarod"));
    // On a screen with room for it, the design size; the user may resize it.
    QCOMPARE(window.size(), QSize(1119, 675));
    QCOMPARE(window.Scale(), 1.0);
    QVERIFY(window.minimumWidth() < 1119 && window.maximumWidth() > 1119);
    QVERIFY(window.minimumHeight() < 675 && window.maximumHeight() > 675);
    const QImage image = window.grab().toImage();
    QCOMPARE(image.pixelColor(3, 3), QColor(192, 255, 255));
    QCOMPARE(image.pixelColor(1110, 600), QColor(192, 255, 255));
    QVERIFY(window.findChildren<QMenuBar*>().isEmpty());
  }

  void everyControlAtItsPlaceWithItsCaption() {
    WindowHarness w;  // before the start-up: the captions as designed
    int widgetsWithNames = 0;
    for (QWidget* widget : w.window().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (!widget->objectName().isEmpty()) ++widgetsWithNames;
    }
    const std::vector<Control*> controls = w.form().AllControls();
    QCOMPARE(widgetsWithNames, int(controls.size()));
    for (const Control* control : controls) {
      const char* name = control->Name().c_str();
      QWidget* widget = w.Widget(name);
      QVERIFY2(widget, name);
      QVERIFY2(KindMatches(widget, control->Kind()), name);
      QVERIFY2(widget->geometry() == Pixels(control->Geometry()), name);
      QVERIFY2(Caption(widget) == QString::fromLatin1(control->Text().c_str()), name);
    }
    for (const Expected& c : kPinned) {
      QWidget* widget = w.Widget(c.name);
      QVERIFY2(widget, c.name);
      QVERIFY2(widget->geometry() == Pixels({c.left, c.top, c.width, c.height}), c.name);
      QVERIFY2(Caption(widget) == QString::fromLatin1(c.caption), c.name);
    }
  }

  void fontsByKind() {
    WindowHarness w;
    for (const Control* control : w.form().AllControls()) {
      const char* cname = control->Name().c_str();
      QWidget* widget = w.Widget(cname);
      const QFont font = widget->font();
      const QString name = QString::fromLatin1(cname);
      const bool button = control->Kind() == ControlKind::Button;
      if (button || name == QLatin1String("MessUSB")) {
        QVERIFY2(!QFontInfo(font).fixedPitch(), cname);
        QVERIFY2(!font.bold(), cname);
        QCOMPARE(font.pointSizeF(), button ? 13.5 : 12.0);
      } else if (control->Kind() == ControlKind::Label) {
        const bool big = name == QLatin1String("Label_Main1") || name == QLatin1String("Label_UserData") ||
                         name == QLatin1String("Label_EventName");
        QVERIFY2(QFontInfo(font).fixedPitch(), cname);
        QVERIFY2(font.bold(), cname);
        QCOMPARE(font.pointSizeF(), big ? 15.0 : 12.0);
      } else {
        QVERIFY2(font == QApplication::font(), cname);
      }
    }
  }

  void designColoursShow() {
    WindowHarness w;
    const QColor active(255, 128, 128);
    QVERIFY(Near(FaceColour(w.Widget("Command_TestZozezov")), active));
    QVERIFY(Near(FaceColour(w.Widget("Command_Finish")), active));
    const QColor face = QApplication::palette().color(QPalette::Button);
    QVERIFY(Near(FaceColour(w.Widget("Exit")), face));
    QVERIFY(!Near(face, active));
    QWidget* label = w.Widget("Label_Name");
    QCOMPARE(ColourAt(label, label->width() - 3, label->height() / 2), QColor(192, 255, 255));
    QCOMPARE(w.Widget("Text_Name")->palette().color(QPalette::Base), QColor(Qt::white));
    QWidget* canvas = w.Widget("Picture1");
    QCOMPARE(ColourAt(canvas, canvas->width() / 2, canvas->height() / 2), QColor(Qt::white));

    // A colour set at run time shows, and the face colour comes back.
    w.form().Exit.SetBackColour(ActiveButtonColour);
    QVERIFY(Near(FaceColour(w.Widget("Exit")), active));
    w.form().Exit.SetBackColour(Colour::ButtonFace());
    QVERIFY(Near(FaceColour(w.Widget("Exit")), face));
  }

  void threeEditableListBoxes() {
    WindowHarness w;
    const QList<QComboBox*> combos = w.window().findChildren<QComboBox*>();
    QCOMPARE(combos.size(), 3);
    for (QComboBox* combo : combos) QVERIFY(combo->isEditable());
  }

  void tabOrderFromTheFirstFocus() {
    WindowHarness w;
    w.Start();
    QCOMPARE(FocusedControl(), QStringLiteral("Text_Athlete"));
    for (size_t i = 1; i <= std::size(kTabOrder); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      const char* expected = kTabOrder[i % std::size(kTabOrder)];  // and round to the first again
      QVERIFY2(FocusedControl() == QString::fromLatin1(expected), expected);
    }
  }
};

}  // namespace rc::test

QTEST_MAIN(rc::test::LayoutTest)
#include "LayoutTest.moc"
