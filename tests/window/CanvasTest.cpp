// Picture1: the canvas font's metrics and what the window paints from the
// display list.
#include <QFrame>
#include <QImage>
#include <QTest>
#include <string>

#include "qt/CanvasFont.h"
#include "window/support/WindowHarness.h"

namespace rc::test {
namespace {

constexpr double kInsideWidthTwips = 9135 - 2 * kCanvasBorder * 15;
constexpr double kInsideHeightTwips = 7335 - 2 * kCanvasBorder * 15;

// The canvas inside its border, one image pixel to a device-independent pixel.
QImage Inside(WindowHarness& w) {
  auto* canvas = qobject_cast<QFrame*>(w.Widget("Picture1"));
  return canvas->grab(canvas->contentsRect()).toImage().scaled(canvas->contentsRect().size());
}

bool Dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

// The first and last column holding ink within rows top..bottom, or -1, -1.
std::pair<int, int> InkColumns(const QImage& image, int top, int bottom) {
  int first = -1, last = -1;
  for (int x = 0; x < image.width(); ++x) {
    for (int y = top; y <= bottom && y < image.height(); ++y) {
      if (Dark(image, x, y)) {
        if (first < 0) first = x;
        last = x;
        break;
      }
    }
  }
  return {first, last};
}

}  // namespace

class CanvasTest : public QObject {
  Q_OBJECT
 private slots:
  void metricsLetTheWidestScreensFit() {
    QtCanvasMetrics metrics;
    const double w8 = metrics.AverageCharWidth(8), h8 = metrics.TextHeight("hi", 8);
    QVERIFY(w8 * 120 <= kInsideWidthTwips);
    QVERIFY(w8 <= 5.1 * 15);
    QVERIFY(w8 >= 4 * 15);  // not smaller than it has to be
    QVERIFY(h8 * 37 <= kInsideHeightTwips);
    const double w10 = metrics.AverageCharWidth(10), h10 = metrics.TextHeight("hi", 10);
    QVERIFY(w10 > w8);
    QVERIFY(h10 > h8);
    QVERIFY(w10 * 109 <= kInsideWidthTwips);  // the longest instruction line
    QVERIFY(h10 * 30 <= kInsideHeightTwips);
  }

  void textLandsOnItsColumnsAndLines() {
    WindowHarness w;
    w.Start();
    PictureBox& picture = w.form().Picture1;
    const double wPx = picture.CharWidth() / 15, hPx = picture.TextHeight("hi") / 15;
    picture.PrintLine(std::string(120, 'M'));  // line 0, columns 1..120
    picture.CurrentX = 79 * picture.CharWidth();  // column 80
    picture.CurrentY = 36 * picture.TextHeight("hi");  // line 36, the last of a start-list page
    picture.PrintText("FINISH");
    QTest::qWait(20);
    const QImage image = Inside(w);

    const auto [first, last] = InkColumns(image, 0, static_cast<int>(hPx) - 1);
    QVERIFY(first >= 0 && first <= 2);
    QVERIFY2(std::abs(last - 120 * wPx) <= 2, qPrintable(QString::number(last)));
    QVERIFY(last < image.width() - 1);

    const int top36 = static_cast<int>(36 * hPx);
    const auto [start, end] = InkColumns(image, top36, top36 + static_cast<int>(hPx) - 1);
    QVERIFY2(std::abs(start - 79 * wPx) <= 2, qPrintable(QString::number(start)));
    QVERIFY(std::abs(end - 85 * wPx) <= 2);
    // Nothing between the two lines.
    QCOMPARE(InkColumns(image, static_cast<int>(2 * hPx), top36 - 2).first, -1);
  }

  void tenPointTextIsLargerAndStillFits() {
    WindowHarness w;
    w.Start();
    PictureBox& picture = w.form().Picture1;
    picture.SetFontSize(10);
    picture.PrintLine(std::string(109, 'M'));
    picture.SetFontSize(8);
    picture.PrintLine(std::string(109, 'M'));
    QTest::qWait(20);
    const QImage image = Inside(w);
    const int h10 = static_cast<int>(w.metrics.TextHeight("hi", 10) / 15);
    const int h8 = static_cast<int>(w.metrics.TextHeight("hi", 8) / 15);
    const int wide = InkColumns(image, 0, h10 - 2).second;
    const int narrow = InkColumns(image, h10 + 1, h10 + h8 - 1).second;
    QVERIFY(wide > narrow);
    QVERIFY(wide < image.width() - 1);
  }

  void boxesAndClearing() {
    WindowHarness w;
    w.Start();
    PictureBox& picture = w.form().Picture1;
    picture.DrawBox(150, 150, 300, 150, true);     // 20 x 10 px, filled
    picture.DrawBox(1500, 1500, 600, 600, false);  // 40 x 40 px, outline
    QTest::qWait(20);
    QImage image = Inside(w);
    QVERIFY(Dark(image, 15, 15) && Dark(image, 25, 15) && Dark(image, 29, 19));
    QVERIFY(!Dark(image, 31, 15) && !Dark(image, 25, 21));
    QVERIFY(Dark(image, 100, 120) && Dark(image, 139, 120) && Dark(image, 120, 100) && Dark(image, 120, 139));
    QVERIFY(!Dark(image, 120, 120) && !Dark(image, 141, 120));

    picture.Cls();
    QTest::qWait(20);
    image = Inside(w);
    QCOMPARE(InkColumns(image, 0, image.height() - 1).first, -1);
  }

  // A box that marks a line, filled or not, leaves the line's text readable.
  void markedTextStaysReadable() {
    for (const bool filled : {true, false}) {
      WindowHarness w;
      w.Start();
      PictureBox& picture = w.form().Picture1;
      const double h = picture.TextHeight("hi"), cw = picture.CharWidth();
      picture.PrintLine("");
      picture.PrintLine(std::string(20, 'M'));  // line 1
      picture.DrawBox(0, h, 12 * cw, h, filled);
      QTest::qWait(20);
      const QImage image = Inside(w);
      // Inside the box, away from its edges, the letters stand out from their
      // ground as much as beside the box, in the same or inverted shades.
      struct Shades {
        double mean;
        int darkest, lightest;
      };
      auto shades = [&](double fromColumn, double toColumn) {
        Shades out{0, 255, 0};
        int all = 0;
        for (int y = static_cast<int>(1.2 * h / 15); y < static_cast<int>(1.8 * h / 15); ++y) {
          for (int x = static_cast<int>(fromColumn * cw / 15); x < static_cast<int>(toColumn * cw / 15); ++x, ++all) {
            const int grey = qGray(image.pixel(x, y));
            out.mean += grey;
            out.darkest = std::min(out.darkest, grey);
            out.lightest = std::max(out.lightest, grey);
          }
        }
        out.mean /= all;
        return out;
      };
      const Shades bare = shades(13, 19), marked = shades(1, 11);
      const QString seen = QString("filled %1: under the mark %2 (%3..%4), beside it %5 (%6..%7)")
                               .arg(filled).arg(marked.mean).arg(marked.darkest).arg(marked.lightest)
                               .arg(bare.mean).arg(bare.darkest).arg(bare.lightest);
      QVERIFY2(bare.lightest - bare.darkest > 120, qPrintable(seen));
      QVERIFY2(marked.lightest - marked.darkest > 0.8 * (bare.lightest - bare.darkest), qPrintable(seen));
      QVERIFY2(std::abs(marked.mean - (filled ? 255 - bare.mean : bare.mean)) < 25, qPrintable(seen));
      // The mark shows: its top edge, or the whole box, is dark where the text is not.
      QVERIFY(Dark(image, static_cast<int>(6 * cw / 15), static_cast<int>(h / 15)));
    }
  }
};

}  // namespace rc::test

QTEST_MAIN(rc::test::CanvasTest)
#include "CanvasTest.moc"
