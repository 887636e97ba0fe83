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

enum Kind { Label, Button, TextBox, Combo, Canvas, Scroll };

struct Expected {
  const char* name;
  Kind kind;
  const char* caption;
  int left, top, width, height;  // twips
};

// clang-format off
const Expected kControls[] = {
    {"Label_Main1", Label, "Tamsel Timing  RI Vevadid Edarod", 240, 360, 6555, 375},
    {"Command_Instructions", Button, "Instructions", 7320, 360, 1815, 375},
    {"Label_UserData", Label, "Athlete Information", 9960, 360, 3795, 375},
    {"Label_Main2", Label, "Language", 14640, 360, 1395, 255},
    {"Label_Title", Label, "Group", 9960, 960, 1395, 255},
    {"Combo1", Combo, "", 11520, 960, 2535, 315},
    {"Combo3", Combo, "", 14400, 960, 2175, 315},
    {"Picture1", Canvas, "", 120, 1200, 9135, 7335},
    {"VScroll1", Scroll, "", 9360, 1200, 375, 7335},
    {"Label_Athlete", Label, "Athlete #", 9960, 1320, 1395, 255},
    {"Text_Athlete", TextBox, "", 11520, 1320, 2535, 315},
    {"Label_Name", Label, "Name", 9960, 1680, 1395, 255},
    {"Text_Name", TextBox, "", 11520, 1680, 2535, 315},
    {"Label_Age", Label, "Age", 9960, 2040, 1395, 255},
    {"Text_Age", TextBox, "", 11520, 2040, 2535, 315},
    {"Label_Height", Label, "Height", 9960, 2400, 1395, 255},
    {"Text_Height", TextBox, "", 11520, 2400, 2535, 315},
    {"Command_StartList", Button, "Start List", 14400, 2520, 2175, 495},
    {"Label_Weight", Label, "Weight", 9960, 2760, 1395, 255},
    {"Text_Weight", TextBox, "", 11520, 2760, 2535, 315},
    {"Label_Misc", Label, "Misc", 9960, 3120, 1395, 255},
    {"Text_Misc", TextBox, "", 11520, 3120, 2535, 315},
    {"Command_TestZozezov", Button, "Test Zozezov", 14400, 3360, 2175, 495},
    {"Command_Enter", Button, "Enter", 11520, 3600, 2535, 375},
    {"Label_EventName", Label, "Test ID", 9960, 3960, 1635, 375},
    {"Label_Event0", Label, "ID 0", 9960, 4440, 915, 255},
    {"Text_Event0", TextBox, "", 11520, 4440, 2535, 315},
    {"Label_Event1", Label, "ID 1", 9960, 4800, 915, 255},
    {"Text_Event1", TextBox, "", 11520, 4800, 2535, 315},
    {"Command_Score", Button, "Score Entry", 14400, 4800, 2175, 495},
    {"Label_Event2", Label, "ID 2", 9960, 5160, 1035, 255},
    {"Text_Event2", TextBox, "", 11520, 5160, 2535, 315},
    {"Label_Event3", Label, "ID 3", 9960, 5520, 915, 255},
    {"Text_Event3", TextBox, "", 11520, 5520, 2535, 315},
    {"Label_Event4", Label, "ID 4", 9960, 5880, 915, 255},
    {"Text_Event4", TextBox, "", 11520, 5880, 2535, 315},
    {"Label_Event5", Label, "ID 5", 9960, 6240, 915, 255},
    {"Text_Event5", TextBox, "", 11520, 6240, 2535, 315},
    {"SortData", Button, "Athlete Profile", 14400, 6240, 2175, 495},
    {"Label_Event6", Label, "ID 6", 9960, 6600, 915, 255},
    {"Text_Event6", TextBox, "", 11520, 6600, 2535, 315},
    {"Label_Event7", Label, "ID 7", 9960, 6960, 915, 255},
    {"Text_Event7", TextBox, "", 11520, 6960, 2535, 315},
    {"Command_SortRank", Button, "Sort By Rank", 14400, 7080, 2175, 495},
    {"Label_Event8", Label, "ID 8", 9960, 7320, 915, 255},
    {"Text_Event8", TextBox, "", 11520, 7320, 2535, 315},
    {"Label_Event9", Label, "ID 9", 9960, 7680, 1035, 255},
    {"Text_Event9", TextBox, "", 11520, 7680, 2535, 315},
    {"Label1", Label, "Zozezov History", 9960, 8040, 1395, 495},
    {"PrintC", Button, "Print", 14400, 8040, 2175, 495},
    {"Combo2", Combo, "", 11520, 8160, 2535, 315},
    {"Command_Finish", Button, "Finish Split 1-2", 240, 9360, 2175, 495},
    {"Command_Split", Button, "Splits 3-9", 2880, 9360, 2175, 495},
    {"GetMemory", Button, "Get Memory", 7560, 9360, 2175, 495},
    {"MessUSB", Label, "", 10680, 9360, 3375, 495},
    {"Exit", Button, "Exit", 14400, 9360, 2175, 495},
};
// clang-format on

const char* const kTabOrder[] = {
    "Text_Athlete", "Text_Name", "Text_Age", "Text_Height", "Text_Weight", "Text_Misc",
    "Text_Event0", "Text_Event1", "Text_Event2", "Text_Event3", "Text_Event4", "Text_Event5",
    "Text_Event6", "Text_Event7", "Text_Event8", "Text_Event9", "Command_Enter", "VScroll1",
    "Picture1", "Combo2", "Combo1", "GetMemory", "SortData", "Command_Split",
    "Command_Finish", "Command_StartList", "Command_TestZozezov", "PrintC", "Exit", "Command_Score",
    "Command_SortRank", "Combo3", "Command_Instructions"};

QRect Pixels(const Expected& c) { return QRect(c.left / 15, c.top / 15, c.width / 15, c.height / 15); }

bool KindMatches(QWidget* widget, Kind kind) {
  switch (kind) {
    case Label: return qobject_cast<QLabel*>(widget) != nullptr;
    case Button: return qobject_cast<QPushButton*>(widget) != nullptr;
    case TextBox: return qobject_cast<QLineEdit*>(widget) != nullptr;
    case Combo: return qobject_cast<QComboBox*>(widget) != nullptr;
    case Canvas: return widget->inherits("rc::CanvasWidget");
    case Scroll: return qobject_cast<QScrollBar*>(widget) != nullptr;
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
    QCOMPARE(widgetsWithNames, int(std::size(kControls)));
    for (const Expected& c : kControls) {
      QWidget* widget = w.Widget(c.name);
      QVERIFY2(widget, c.name);
      QVERIFY2(KindMatches(widget, c.kind), c.name);
      QVERIFY2(widget->geometry() == Pixels(c), c.name);
      QVERIFY2(Caption(widget) == QString::fromLatin1(c.caption), c.name);
    }
  }

  void fontsByKind() {
    WindowHarness w;
    for (const Expected& c : kControls) {
      QWidget* widget = w.Widget(c.name);
      const QFont font = widget->font();
      const QString name = QString::fromLatin1(c.name);
      if (c.kind == Button || name == QLatin1String("MessUSB")) {
        QVERIFY2(!QFontInfo(font).fixedPitch(), c.name);
        QVERIFY2(!font.bold(), c.name);
        QCOMPARE(font.pointSizeF(), c.kind == Button ? 13.5 : 12.0);
      } else if (c.kind == Label) {
        const bool big = name == QLatin1String("Label_Main1") || name == QLatin1String("Label_UserData") ||
                         name == QLatin1String("Label_EventName");
        QVERIFY2(QFontInfo(font).fixedPitch(), c.name);
        QVERIFY2(font.bold(), c.name);
        QCOMPARE(font.pointSizeF(), big ? 15.0 : 12.0);
      } else {
        QVERIFY2(font == QApplication::font(), c.name);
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
