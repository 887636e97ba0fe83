// Rows copied in a spreadsheet, pasted onto the start list with Ctrl+V in the
// real window: one question, then the group file holds them.
#include <QApplication>
#include <QClipboard>
#include <QtTest>

#include "window/support/WindowHarness.h"

namespace rc::test {

namespace fs = std::filesystem;

class PasteTest : public QObject {
  Q_OBJECT
 private slots:
  void ctrlVOnTheCanvasStoresThePastedRows() {
    WindowHarness w;
    fs::create_directories(w.Folder() / "UserData");
    WriteBytes(w.Folder() / "UserData" / "Sprinters.txt",
               ReadBytes(fs::path(RC_FIXTURES_DIR) / "files" / "Sprinters.txt"));
    w.Start();
    w.Choose("Combo1", QStringLiteral("Sprinters.txt"));
    QApplication::clipboard()->setText(QStringLiteral("Athlete #\tName\tAge\r\n21\tZo\u00EB Brandt\t15\r\n22\tMax Dorn\t14\r\n"));
    if (QApplication::clipboard()->text().isEmpty()) QSKIP("this platform keeps no clipboard");
    w.messages.answers = {true};
    w.Widget("Picture1")->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(w.Widget("Picture1"), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.messages.Texts(), std::vector<std::string>{"2 Athletes Will Be Stored Into Sprinters.txt\nStore Them?"});
    const std::string stored = ReadBytes(w.Folder() / "UserData" / "Sprinters.txt");
    QVERIFY(stored.find("21 , Zo\xEB Brandt , 15") != std::string::npos);
    QVERIFY(stored.find("22 , Max Dorn , 14") != std::string::npos);
    QVERIFY(stored.find("Kim Doe") != std::string::npos);  // the athletes there stay
  }
};

}  // namespace rc::test

QTEST_MAIN(rc::test::PasteTest)
#include "PasteTest.moc"
