// Get Memory end to end: the window with the link on its own thread and the
// simulated timer answering with a stored memory image.
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <filesystem>

#include "shell/Form1.h"
#include "timerlink/SimulatedTimer.h"
#include "window/support/TicksWhileOpen.h"
#include "window/support/WindowHarness.h"

namespace rc::test {
namespace {

namespace fs = std::filesystem;

const fs::path kImage = fs::path(RC_FIXTURES_DIR) / "uploads" / "two-athletes.bin";
const char* const kName = "Sprinters_01-15-2024_10_05_AM_";

std::string ExpectedHistory() {
  const std::string blanks = "         \r\n";
  return blanks + "Tamsel Timing  RI Vevadid Edarod\r\nLanguage\r\n" + "Group  =  " + kName + ".txt\r\n" +
         "Date  =  01-15-2024\r\n" + blanks + blanks + blanks + "START\r\n" +
         " 1  ,  3  ,  0  ,  2  ,  0  ,  1  , 6.000 , 3.000 ,  ,  ,  ,  ,  ,  ,  , \r\n"
         " 2  ,  7  ,  5  ,  0  ,  1  ,  8  , 17 ,  ,  ,  ,  ,  ,  ,  ,  , \r\n";
}

// The group the uploads are stored for.
void StoreSprinters(WindowHarness& w) {
  fs::create_directories(w.Folder() / "UserData");
  fs::copy_file(fs::path(RC_FIXTURES_DIR) / "files" / "Sprinters.txt", w.Folder() / "UserData" / "Sprinters.txt");
}

QString MessUsb(WindowHarness& w) { return w.As<QLabel>("MessUSB")->text(); }

}  // namespace

class GetMemoryTest : public QObject {
  Q_OBJECT
 private slots:
  void uploadBecomesTheGroupsNewResultsHistory() {
    std::string error;
    auto timer = MakeSimulatedTimerPlatform(kImage.string(), &error);
    QVERIFY2(timer, error.c_str());
    WindowHarness w({timer.get(), {}, true});
    StoreSprinters(w);
    w.clock.now = {2024, 1, 15, 10, 5, 12};
    w.Start();
    // An idle timer: every read times out and the link is opened again.
    QTRY_COMPARE_WITH_TIMEOUT(MessUsb(w), QStringLiteral("Readfile Timeout "), 5000);

    w.Choose("Combo1", QStringLiteral("Sprinters.txt"));
    w.Click("GetMemory");
    const std::string updated = std::string(kName) + ".txt Is Updated";
    QTRY_VERIFY_WITH_TIMEOUT(!w.messages.Texts().empty(), 10000);
    QCOMPARE(w.messages.Texts(), std::vector<std::string>{updated});

    const fs::path timerData = w.Folder() / "TimerData";
    QCOMPARE(ReadBytes(timerData / (std::string(kName) + ".txt")), ExpectedHistory());
    QCOMPARE(ReadBytes(timerData / "Raw" / (std::string(kName) + ".bin")), ReadBytes(kImage));
    QCOMPARE(w.As<QComboBox>("Combo2")->currentText(), QString::fromLatin1(kName) + QStringLiteral(".txt"));
    QCOMPARE(w.ShownRows(), 2);
    QVERIFY(w.form().Command_TestZozezov.BackColour() == ActiveButtonColour);
    QTRY_COMPARE_WITH_TIMEOUT(MessUsb(w), QStringLiteral("Readfile Timeout "), 5000);
    QCOMPARE(w.messages.Texts().size(), size_t(1));  // stored and announced once
  }

  // The box that announces a stored upload opens after the tick that stored
  // it has returned, so the window goes on ticking (and polling) while it is open.
  void ticksGoOnWhileTheUploadsBoxIsOpen() {
    std::string error;
    auto timer = MakeSimulatedTimerPlatform(kImage.string(), &error);
    QVERIFY2(timer, error.c_str());
    WindowHarness w({timer.get(), {}, true});
    StoreSprinters(w);
    w.Start();
    w.Choose("Combo1", QStringLiteral("Sprinters.txt"));
    TicksWhileOpen ticks(w, 1500);
    w.Click("GetMemory");
    QTRY_VERIFY_WITH_TIMEOUT(!w.messages.Texts().empty(), 15000);
    QVERIFY2(ticks.Ticks() >= 3, qPrintable(QStringLiteral("ticks while open: %1").arg(ticks.Ticks())));
  }

  void noTimerMeansNotFound() {
    WindowHarness w({nullptr, {}, true});
    w.Start();
    QTRY_COMPARE_WITH_TIMEOUT(MessUsb(w), QStringLiteral("USB Not Found "), 5000);
    w.Click("GetMemory");
    QCOMPARE(MessUsb(w), QStringLiteral("USB Not Found "));
    QVERIFY(w.form().Status().uploadRequested);  // a timer plugged in now would still answer it
  }
};

}  // namespace rc::test

QTEST_MAIN(rc::test::GetMemoryTest)
#include "GetMemoryTest.moc"
