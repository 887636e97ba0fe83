// The window on a 1366x768 laptop screen, run at the display scalings of
// ctest (QT_SCALE_FACTOR 1, 1.25, 1.5): it opens whole on the screen at the
// largest scale that fits, every control on its twip box at that scale, and
// the user's resize rescales all of it.
#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QScreen>
#include <QTest>

#include "qt/CanvasWidget.h"
#include "window/support/WindowHarness.h"

namespace rc::test {
namespace {

constexpr double kDesignWidth = 16785 / 15.0, kDesignHeight = 10125 / 15.0;

// Each edge of every control within a pixel of its twip box at the scale,
// and every font that has a size at that size times the scale.
void VerifyOnScaledBoxes(WindowHarness& w, double scale) {
  const double pixel = scale / 15;
  for (Control* control : w.form().AllControls()) {
    const ControlGeometry& g = control->Geometry();
    QWidget* widget = w.Widget(control->Name());
    const QRect r = widget->geometry();
    const QString what = QString("%1 at %2: (%3,%4 %5x%6)")
                             .arg(QString::fromStdString(control->Name()))
                             .arg(scale)
                             .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    QVERIFY2(std::abs(r.left() - g.left * pixel) <= 1, qPrintable(what));
    QVERIFY2(std::abs(r.top() - g.top * pixel) <= 1, qPrintable(what));
    QVERIFY2(std::abs(r.x() + r.width() - (g.left + g.width) * pixel) <= 1, qPrintable(what));
    QVERIFY2(std::abs(r.y() + r.height() - (g.top + g.height) * pixel) <= 1, qPrintable(what));
    const FontSpec& font = control->Font();
    const double points = font.face.empty() || font.points <= 0 ? QApplication::font().pointSizeF() : font.points;
    QVERIFY2(std::abs(widget->font().pointSizeF() - points * scale) < 0.01, qPrintable(what + " font"));
  }
}

bool Dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

// The last line of a start-list page lands on the canvas's last line, at the scale.
void VerifyCanvasKeepsItsLines(WindowHarness& w) {
  PictureBox& picture = w.form().Picture1;
  picture.Cls();
  for (int line = 0; line < 37; ++line) picture.PrintLine(std::string(120, 'M'));
  QTest::qWait(20);
  auto* canvas = qobject_cast<CanvasWidget*>(w.Widget("Picture1"));
  const QRect inside = canvas->contentsRect();
  const QImage image = canvas->grab(inside).toImage().scaled(inside.size());
  const double scale = canvas->Scale();
  const double line = picture.TextHeight("hi") * scale / 15, column = picture.CharWidth() * scale / 15;
  const QPointF lastLine(119 * column, 36 * line);
  // Ink in the middle of the last character cell of the last line, none below or right of it.
  bool ink = false;
  for (int y = static_cast<int>(lastLine.y() + line * 0.3); y < static_cast<int>(lastLine.y() + line * 0.7); ++y) {
    for (int x = static_cast<int>(lastLine.x()); x < static_cast<int>(lastLine.x() + column); ++x) ink = ink || Dark(image, x, y);
  }
  QVERIFY2(ink, "no text on the last line");
  QVERIFY(lastLine.y() + line <= image.height() + 1);
  QVERIFY(lastLine.x() + column <= image.width() + 1);
  // At the design size the 37 lines fill the canvas's height.
  QVERIFY2(37 * line >= 0.97 * (image.height()), qPrintable(QString::number(37 * line)));
}

}  // namespace

class ScreenFitTest : public QObject {
  Q_OBJECT
 private slots:
  void opensWholeOnTheScreenAtTheLargestScaleThatFits() {
    WindowHarness w;
    MainWindow& window = w.Start();
    const QRect area = window.screen()->availableGeometry();
    const QRect outer = window.frameGeometry();
    QVERIFY2(area.contains(outer), qPrintable(QString("%1x%2+%3+%4 on %5x%6")
                                                  .arg(outer.width()).arg(outer.height()).arg(outer.x()).arg(outer.y())
                                                  .arg(area.width()).arg(area.height())));
    const double scale = window.Scale();
    qInfo("opened at %.3f of the design size: %dx%d+%d+%d with its frame, on %dx%d+%d+%d", scale, outer.width(),
          outer.height(), outer.x(), outer.y(), area.width(), area.height(), area.x(), area.y());
    QVERIFY(scale <= 1.0);
    // Either the design size, or as large as the screen leaves room for.
    const bool fillsHeight = outer.height() >= area.height() - 48, fillsWidth = outer.width() >= area.width() - 24;
    QVERIFY2(scale == 1.0 || fillsHeight || fillsWidth, qPrintable(QString::number(scale)));
    QVERIFY(std::abs(window.width() - kDesignWidth * scale) <= 1);
    QVERIFY(std::abs(window.height() - kDesignHeight * scale) <= 1);
    VerifyOnScaledBoxes(w, scale);
    VerifyCanvasKeepsItsLines(w);
    // Get Memory, Exit and the page buttons, the bottom row, can be clicked.
    for (const char* name : {"GetMemory", "Exit", "Command_Finish", "Command_Split"}) {
      const QRect onScreen(w.Widget(name)->mapToGlobal(QPoint(0, 0)), w.Widget(name)->size());
      QVERIFY2(area.contains(onScreen), name);
    }
  }

  void aResizeRescalesEverything() {
    WindowHarness w;
    MainWindow& window = w.Start();
    const double opened = window.Scale();
    struct Case {
      QSize size;
      double scale;
    };
    const Case cases[] = {
        {QSize(560, 338), 560 / kDesignWidth},             // half the design size
        {QSize(900, 675), 900 / kDesignWidth},             // wider than tall: the width decides
        {QSize(1119, 500), 500 / kDesignHeight},           // the height decides
        {QSize(1343, 810), 1343 / kDesignWidth},           // larger than the design, by the user's hand
    };
    for (const Case& c : cases) {
      window.resize(c.size);
      QTRY_COMPARE(window.size(), c.size);
      QVERIFY2(std::abs(window.Scale() - c.scale) < 0.002, qPrintable(QString::number(window.Scale())));
      VerifyOnScaledBoxes(w, window.Scale());
    }
    window.resize(QSize(static_cast<int>(kDesignWidth * opened), static_cast<int>(kDesignHeight * opened)));
    QTRY_VERIFY(std::abs(window.Scale() - opened) < 0.002);
  }

  void aClickOnTheScaledCanvasPicksTheLineUnderIt() {
    WindowHarness w;
    MainWindow& window = w.Start();
    window.resize(QSize(700, 422));
    QTRY_VERIFY(window.Scale() < 0.7);
    auto* canvas = qobject_cast<CanvasWidget*>(w.Widget("Picture1"));
    const double h = w.form().Picture1.TextHeight("hi");
    // The middle of canvas line 5, in pixels of the scaled widget, back in twips.
    const double pixel = window.Scale() / 15;
    const QPoint at = canvas->contentsRect().topLeft() + QPointF(300 * pixel, 5.5 * h * pixel).toPoint();
    const QPointF twips = canvas->ToTwips(at);
    QVERIFY2(static_cast<int>(twips.y() / h) == 5, qPrintable(QString::number(twips.y() / h)));
    QVERIFY(std::abs(twips.x() - 300) < 15 / window.Scale() + 1);
  }
};

}  // namespace rc::test

QTEST_MAIN(rc::test::ScreenFitTest)
#include "ScreenFitTest.moc"
