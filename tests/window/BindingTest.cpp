// One control model and its widget: the core's changes show, the user's edits
// reach the model as Windows-1252, and the widget's events reach the handlers.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <tuple>
#include <vector>

#include "qt/CanvasFont.h"
#include "qt/ControlBinding.h"
#include "shell/PictureBox.h"
#include "support/Fakes.h"
#include "window/support/WindowHarness.h"

namespace rc::test {
namespace {

const FontSpec kDefaultFont{"", 0.0, false};

}  // namespace

class BindingTest : public QObject {
  Q_OBJECT
  QWidget window;

  // Declared after its model in each test, so it lets go of the model first.
  std::unique_ptr<ControlBinding> Bind(Control& control) {
    auto binding = std::make_unique<ControlBinding>(control, &window);
    binding->Widget()->show();  // the window is already on screen
    return binding;
  }

 private slots:
  void init() {
    window.resize(600, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
  }
  void cleanup() { qDeleteAll(window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)); }

  void placeInPixelsAndCaptionInUnicode() {
    Control label("Label_X", ControlKind::Label, {240, 360, 1395, 255}, "Caf\xE9 \x80", {"Courier", 12, true},
                  WindowBackground, -1);
    auto binding = Bind(label);
    auto* widget = qobject_cast<QLabel*>(binding->Widget());
    QVERIFY(widget);
    QCOMPARE(widget->objectName(), QStringLiteral("Label_X"));
    QCOMPARE(widget->geometry(), QRect(16, 24, 93, 17));
    QCOMPARE(widget->text(), QString::fromUtf8("Café €"));
    label.SetText("Stra\xDF" "e");
    QCOMPARE(widget->text(), QString::fromUtf8("Straße"));
  }

  void typedTextReachesTheModelAsWindows1252() {
    Control box("Text_X", ControlKind::TextBox, {0, 0, 2535, 315}, "", kDefaultFont, Colour::Rgb(255, 255, 255), 0);
    auto binding = Bind(box);
    auto* edit = qobject_cast<QLineEdit*>(binding->Widget());
    edit->setFocus();
    TypeInto(edit, QString::fromUtf8("Zoë €ł"));
    QCOMPARE(box.Text(), std::string("Zo\xEB \x80?"));  // ł has no Windows-1252 byte
    box.SetText("Ann");
    QCOMPARE(edit->text(), QStringLiteral("Ann"));
    QCOMPARE(box.Text(), std::string("Ann"));
  }

  void buttonClickAndColour() {
    Control button("Command_X", ControlKind::Button, {0, 0, 2175, 495}, "Go", {"MS Sans Serif", 13.5, false},
                   Colour::ButtonFace(), 3);
    auto binding = Bind(button);
    int clicks = 0;
    binding->events.click = [&] { ++clicks; };
    auto* widget = qobject_cast<QPushButton*>(binding->Widget());
    QTest::mouseClick(widget, Qt::LeftButton);
    QCOMPARE(clicks, 1);
    QVERIFY(!widget->styleSheet().contains(QLatin1String("#ff8080")));
    button.SetBackColour(ActiveButtonColour);
    QVERIFY(widget->styleSheet().contains(QLatin1String("#ff8080")));
  }

  void listBoxMirrorsAndReportsAChoice() {
    ComboBox list("Combo_X", ControlKind::ComboBox, {0, 0, 2535, 315}, "", kDefaultFont, Colour::Rgb(255, 255, 255), 1);
    auto binding = Bind(list);
    auto* combo = qobject_cast<QComboBox*>(binding->Widget());
    std::vector<std::pair<int, std::string>> chosen;  // the model as the handler sees it
    binding->events.click = [&] { chosen.emplace_back(list.ListIndex(), list.Text()); };

    list.AddItem("New Group");
    list.AddItem("M\xFCller.txt");
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(1), QString::fromUtf8("Müller.txt"));
    list.SetText("typed by the core");
    QCOMPARE(combo->currentText(), QStringLiteral("typed by the core"));
    QVERIFY(chosen.empty());  // the core's changes raise no event

    combo->showPopup();
    QAbstractItemView* view = combo->view();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(1, 0)).center());
    QCOMPARE(chosen.size(), size_t(1));
    QCOMPARE(chosen[0], std::make_pair(1, std::string("M\xFC" "ller.txt")));

    list.Clear();
    list.AddItem("A");
    QCOMPARE(combo->count(), 1);
    QCOMPARE(combo->itemText(0), QStringLiteral("A"));
  }

  void listBoxTypingNeitherAddsNorChooses() {
    ComboBox list("Combo_X", ControlKind::ComboBox, {0, 0, 2535, 315}, "", kDefaultFont, Colour::Rgb(255, 255, 255), 1);
    list.AddItem("Team");
    auto binding = Bind(list);
    int clicks = 0;
    binding->events.click = [&] { ++clicks; };
    auto* combo = qobject_cast<QComboBox*>(binding->Widget());
    combo->setFocus();
    QTest::keyClicks(combo, QStringLiteral("Team"));
    QTest::keyClick(combo, Qt::Key_Return);
    QCOMPARE(list.Text(), std::string("Team"));
    QCOMPARE(list.ListIndex(), -1);
    QCOMPARE(combo->count(), 1);
    QCOMPARE(clicks, 0);
    // The arrow keys step through the list, as a drop-down list does.
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(clicks, 1);
    QCOMPARE(list.ListIndex(), 0);
  }

  void keyUpCodesAndShiftStates() {
    ComboBox list("Combo_X", ControlKind::ComboBox, {0, 0, 2535, 315}, "", kDefaultFont, Colour::Rgb(255, 255, 255), 1);
    auto binding = Bind(list);
    std::vector<std::pair<int, int>> keys;
    binding->events.keyUp = [&](int code, int shift) { keys.emplace_back(code, shift); };
    QWidget* widget = binding->Widget();
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_Delete);
    QTest::keyClick(widget, Qt::Key_Delete, Qt::ShiftModifier);
    QTest::keyClick(widget, Qt::Key_Delete, Qt::ControlModifier | Qt::AltModifier);
    QTest::keyClick(widget, Qt::Key_A);
    QTest::keyClick(widget, Qt::Key_5);
    QTest::keyClick(widget, Qt::Key_Backspace);
    // The Shift, Ctrl and Alt keys have their own key-up, without themselves in the state.
    const std::vector<std::pair<int, int>> expected = {{46, 0}, {46, 1}, {16, 0}, {46, 6}, {18, 2},
                                                       {17, 0}, {65, 0}, {53, 0}, {8, 0}};
    QCOMPARE(keys, expected);
  }

  void canvasMouseDownInTwipsInsideTheBorder() {
    FakeMetrics metrics;
    PictureBox picture({"Picture1", ControlKind::Picture, {120, 1200, 9135, 7335}, "", FontSpec{"", 8.0, false},
                        Colour::Rgb(255, 255, 255), 18},
                       metrics);
    auto binding = Bind(picture);
    std::vector<std::tuple<int, int, double, double>> downs;
    binding->events.mouseDown = [&](int button, int shift, double x, double y) { downs.emplace_back(button, shift, x, y); };
    QWidget* canvas = binding->Widget();
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(kCanvasBorder + 10, kCanvasBorder + 20));
    QTest::mouseClick(canvas, Qt::RightButton, Qt::ShiftModifier, QPoint(kCanvasBorder, kCanvasBorder));
    const std::vector<std::tuple<int, int, double, double>> expected = {{1, 0, 150.0, 300.0}, {2, 1, 0.0, 0.0}};
    QCOMPARE(downs, expected);
    QCOMPARE(canvas->focusPolicy(), Qt::StrongFocus);
  }

  void scrollBarBothWays() {
    ScrollBar model("VScroll1", ControlKind::ScrollBar, {9360, 1200, 375, 7335}, "", kDefaultFont,
                    Colour::ButtonFace(), 17);
    std::vector<int> changes;  // the value each Change event saw
    model.onValueChange = [&] { changes.push_back(model.Value()); };
    auto binding = Bind(model);
    int focusEvents = 0;
    binding->events.gotFocus = [&] { ++focusEvents; };
    auto* bar = qobject_cast<QScrollBar*>(binding->Widget());

    model.SetMax(40);
    model.SetValue(9);
    QCOMPARE(bar->maximum(), 40);
    QCOMPARE(bar->value(), 9);
    QCOMPARE(changes, std::vector<int>{9});  // once, from the core's own change

    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(model.Value(), 10);
    QCOMPARE(changes, (std::vector<int>{9, 10}));

    // A Change handler that moves the position again (score entry keeps the last page) wins.
    model.onValueChange = [&] { model.SetValue(model.Max()); };
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    QCOMPARE(model.Value(), 40);
    QCOMPARE(bar->value(), 40);

    model.SetMax(5);
    QCOMPARE(bar->maximum(), 5);
    QCOMPARE(bar->value(), 5);

    bar->setFocus(Qt::TabFocusReason);
    QCOMPARE(focusEvents, 1);
    bar->clearFocus();
    bar->setFocus(Qt::ActiveWindowFocusReason);  // the window coming back is no focus event
    QCOMPARE(focusEvents, 1);
  }
};

}  // namespace rc::test

QTEST_MAIN(rc::test::BindingTest)
#include "BindingTest.moc"
