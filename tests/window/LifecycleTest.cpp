// The window's life: start-up in a program folder, the language list, the
// timer, message boxes, and the three ways out.
#include <QComboBox>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>

#include "window/support/WindowHarness.h"

namespace rc::test {

class LifecycleTest : public QObject {
  Q_OBJECT
 private slots:
  void firstStartFillsTheWindowAndTheFolder() {
    WindowHarness w;
    w.Start();
    QVERIFY(std::filesystem::is_directory(w.Folder() / "UserData"));
    QVERIFY(std::filesystem::is_directory(w.Folder() / "TimerData"));
    QCOMPARE(ReadBytes(w.Folder() / "TamselInit.txt"), std::string("English\r\n"));
    auto* languages = w.As<QComboBox>("Combo3");
    QCOMPARE(languages->currentText(), QStringLiteral("English"));
    QCOMPARE(languages->count(), 5);
    QCOMPARE(languages->itemText(4), QStringLiteral("Japanese"));
    QVERIFY(w.messages.shown.empty());
  }

  void chosenLanguageIsWrittenAndShownAtTheNextStart() {
    TempFolder folder;
    {
      WindowHarness w({nullptr, folder.Path()});
      w.Start();
      w.Choose("Combo3", QStringLiteral("Japanese"));
      QCOMPARE(ReadBytes(folder.Path() / "TamselInit.txt"), std::string("Japanese\r\n"));
    }
    WindowHarness again({nullptr, folder.Path()});
    again.Start();
    QCOMPARE(again.As<QComboBox>("Combo3")->currentText(), QStringLiteral("Japanese"));
  }

  void timerTicksAtItsIntervalAlsoWhileAMessageIsOpen() {
    WindowHarness w;
    w.Start();
    QVERIFY(w.window().Timer1().isActive());
    QCOMPARE(w.window().Timer1().interval(), 250);
    QSignalSpy ticks(&w.window().Timer1(), &QTimer::timeout);
    w.messages.answerDelayMs = 1200;
    w.dialogs.ShowMessage("Error Writing File");
    QVERIFY2(ticks.count() >= 2, qPrintable(QString::number(ticks.count())));
    QCOMPARE(w.messages.shown.size(), size_t(1));
    QCOMPARE(w.messages.shown[0].title, std::string("DE Zirod"));
    QCOMPARE(w.messages.shown[0].text, std::string("Error Writing File"));
    QVERIFY(!w.messages.shown[0].question);
    QVERIFY(!w.messages.shown[0].hadIcon);
  }

  void questionsAnswerOkOrCancel() {
    WindowHarness w;
    w.Start();
    w.messages.answers = {true, false};
    QVERIFY(w.dialogs.AskOkCancel("Delete this line?"));
    QVERIFY(!w.dialogs.AskOkCancel("Delete this line?"));
    QVERIFY(!w.dialogs.AskOkCancel("Delete this line?"));  // nothing scripted: Cancel
    QCOMPARE(w.messages.shown.size(), size_t(3));
    QVERIFY(w.messages.shown[0].question);
    QVERIFY(!w.messages.shown[0].hadIcon);
  }

  void exitWithNoTimerEndsCleanly() {
    WindowHarness w;
    w.Start();
    w.Click("Exit");
    QCOMPARE(w.endRequests, 1);
    QVERIFY(w.messages.shown.empty());
  }

  void closingUnloadsAndDestroyingEnds() {
    auto w = std::make_unique<WindowHarness>();
    w->Start();
    QVERIFY(w->window().close());
    QVERIFY(!w->window().isVisible());
    QCOMPARE(w->endRequests, 0);  // unloading only lets go of the timer
    QVERIFY(!w->window().Timer1().isActive());
    int* ends = &w->endRequests;
    QSignalSpy destroyed(&w->window(), &QObject::destroyed);
    int afterDestruction = -1;
    QObject::connect(&w->window(), &QObject::destroyed, [&] { afterDestruction = *ends; });
    w.reset();
    QCOMPARE(destroyed.count(), 1);
    QCOMPARE(afterDestruction, 1);  // the window object going away ends the program
  }
};

}  // namespace rc::test

QTEST_MAIN(rc::test::LifecycleTest)
#include "LifecycleTest.moc"
