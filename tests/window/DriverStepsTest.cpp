// The steps the screenshot driver runs on the window.
#include <QTest>

#include "window/support/DriverSteps.h"

namespace rc::test {

class DriverStepsTest : public QObject {
  Q_OBJECT
 private slots:
  void stepsDriveTheWindow() {
    WindowHarness w;
    w.Start();
    QCOMPARE(RunStep(w, "type Text_Name Ann Lee"), std::string());
    QCOMPARE(w.form().Text_Name.Text(), std::string("Ann Lee"));
    QCOMPARE(RunStep(w, "choose Combo3 #4"), std::string());
    QCOMPARE(ReadBytes(w.Folder() / "TamselInit.txt"), std::string("Japanese\r\n"));
    QCOMPARE(RunStep(w, "choose Combo3 Spanish"), std::string());
    QCOMPARE(ReadBytes(w.Folder() / "TamselInit.txt"), std::string("Spanish\r\n"));
    QCOMPARE(RunStep(w, "answer ok"), std::string());
    QCOMPARE(w.messages.answers.size(), size_t(1));
    QCOMPARE(RunStep(w, "key Combo1 Shift+Delete"), std::string());
    QCOMPARE(RunStep(w, "canvas 300 1000"), std::string());
    QCOMPARE(RunStep(w, "tick 2"), std::string());
    QCOMPARE(RunStep(w, "click Exit"), std::string());
    QCOMPARE(w.endRequests, 1);
  }

  void badStepsSayWhatIsWrong() {
    WindowHarness w;
    w.Start();
    const char* bad[] = {"click Nowhere", "choose Combo3 Klingon", "choose Combo3 #9", "choose Text_Name x",
                         "key Combo1 Nokey", "canvas 12", "answer maybe", "wait", "dance"};
    for (const char* step : bad) QVERIFY2(!RunStep(w, step).empty(), step);
    QCOMPARE(w.endRequests, 0);
  }
};

}  // namespace rc::test

QTEST_MAIN(rc::test::DriverStepsTest)
#include "DriverStepsTest.moc"
