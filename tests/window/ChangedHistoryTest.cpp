// A results history changed on disk after the list was filled, then picked
// in Combo2 or loaded with its group: the user is told, nothing is written,
// the counts stay sane, the list no longer names a file the table is not, the
// good history still loads and the next upload is stored.
#include <QComboBox>
#include <QTest>
#include <filesystem>

#include "support/Canvas.h"
#include "timerlink/SimulatedTimer.h"
#include "window/support/DiskState.h"
#include "window/support/ExpectedFiles.h"
#include "window/support/WindowHarness.h"

namespace rc::test {
namespace {

namespace fs = std::filesystem;

const char* const kGood = "Sprinters_01-15-2024_10_05_AM_.txt";
const char* const kChanged = "Sprinters_01-16-2024_09_00_AM_.txt";  // listed last: a group pick loads it
const char* const kNext = "Sprinters_01-17-2024_08_00_AM_.txt";

std::string Fixture(const std::string& name) { return ReadBytes(fs::path(RC_FIXTURES_DIR) / "files" / name); }

std::string ChangedHistory() {
  return HistoryFileOf(kChanged, "01-16-2024",
                       {Run(1, 7, 0, {2500, 5250}), Run(2, 3, 0, {2750, 5500}), Amount(3, 7, 1, 20)});
}

QStringList Texts(const MessageBoxes& boxes) {
  QStringList texts;
  for (const auto& box : boxes.shown) texts << QString::fromStdString(box.text);
  return texts;
}

}  // namespace

class ChangedHistoryTest : public QObject {
  Q_OBJECT
 private slots:
  void pickedAfterItChanged_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("viaGroup");
    QTest::addColumn<bool>("answer");  // to the "does not exist" question
    QTest::addColumn<QStringList>("told");
    QTest::addColumn<int>("rowsRead");  // what the table holds afterwards: the rows read whole
    const QString missing = QString::fromLatin1(kChanged) + QStringLiteral(" File Does Not Exist");
    const QString error = QStringLiteral("Error Reading File");
    for (bool viaGroup : {false, true}) {
      const char* via = viaGroup ? "group pick" : "Combo2";
      // A group pick fills the list itself, so it never offers a file deleted before.
      if (!viaGroup) {
        QTest::addRow("deleted, OK, %s", via) << "deleted" << viaGroup << true << QStringList{missing, error} << 0;
        QTest::addRow("deleted, Cancel, %s", via)
            << "deleted" << viaGroup << false << QStringList{missing, QStringLiteral("File Procedure Cancelled")} << 0;
      }
      QTest::addRow("truncated, %s", via) << "truncated" << viaGroup << true << QStringList{error} << 2;
      QTest::addRow("emptied, %s", via) << "emptied" << viaGroup << true << QStringList{error} << 0;
      QTest::addRow("garbage, %s", via) << "garbage" << viaGroup << true << QStringList{error} << 0;
      QTest::addRow("garbage after START, %s", via)
          << "garbage after START" << viaGroup << true << QStringList{error} << 0;
    }
  }

  void pickedAfterItChanged() {
    QFETCH(QString, change);
    QFETCH(bool, viaGroup);
    QFETCH(bool, answer);
    QFETCH(QStringList, told);
    QFETCH(int, rowsRead);
    const std::vector<UploadRecord> next = {Run(1, 3, 0, {2500, 5000}), Amount(2, 7, 1, 22)};
    auto timer = MakeSimulatedTimer(MemoryImageOf(next));
    WindowHarness w({timer.get(), {}, true});
    w.clock.now = {2024, 1, 17, 8, 0, 0};
    Form1& form = w.form();
    const fs::path userData = w.Folder() / "UserData", timerData = w.Folder() / "TimerData";
    fs::create_directories(userData);
    fs::create_directories(timerData);
    WriteBytes(userData / "Sprinters.txt", Fixture("Sprinters.txt"));
    WriteBytes(userData / "Relay.txt", Fixture("Sprinters.txt"));
    WriteBytes(timerData / kGood, Fixture(kGood));
    WriteBytes(timerData / kChanged, ChangedHistory());
    w.Start();
    auto shown = [&](int line, int column) { return TextAt(form.Picture1, w.metrics, line, column); };

    // The good history is on screen, and the lists are filled.
    w.Choose("Combo1", QStringLiteral("Sprinters.txt"));
    w.Choose("Combo2", QString::fromLatin1(kGood));
    QCOMPARE(w.ShownRows(), 2);
    if (viaGroup) w.Choose("Combo1", QStringLiteral("Relay.txt"));  // no histories of its own

    const std::string whole = ChangedHistory();
    const fs::path changed = timerData / kChanged;
    if (change == QStringLiteral("deleted")) fs::remove(changed);
    if (change == QStringLiteral("truncated")) WriteBytes(changed, whole.substr(0, whole.size() - 50));
    if (change == QStringLiteral("emptied")) WriteBytes(changed, "");
    if (change == QStringLiteral("garbage")) {
      std::string garbage;
      for (int i = 0; i < 400; ++i) garbage += static_cast<char>((i * 37 + 11) % 256);
      WriteBytes(changed, garbage);
    }
    if (change == QStringLiteral("garbage after START")) WriteBytes(changed, "START\r\n\x01\xfe , \xff ,\r\n,,,\r\n");
    const auto disk = DiskState(w.Folder());

    w.messages.answers = {answer};
    if (viaGroup) {
      w.Choose("Combo1", QStringLiteral("Sprinters.txt"));
      QCOMPARE(form.Combo2.Items().back(), std::string(kChanged));  // the one a group pick loads
      w.Click("Command_TestZozezov");
    } else {
      w.Choose("Combo2", QString::fromLatin1(kChanged));
    }
    QCOMPARE(Texts(w.messages), told);
    QCOMPARE(DiskState(w.Folder()), disk);
    // The table is what could be read, and the screen shows it; no file is named.
    QCOMPARE(w.ShownRows(), rowsRead);
    QCOMPARE(w.As<QComboBox>("Combo2")->currentText(), QString());
    // The heading lines, then the rows from line 4 on.
    QCOMPARE(CanvasLines(form.Picture1, w.metrics).size(), size_t(rowsRead > 0 ? 4 + rowsRead : 3));

    // Nothing can be written into the changed file from this table.
    w.Click("Command_Score");
    w.Type("Text_Athlete", QStringLiteral("3"));
    w.Type("Text_Name", QStringLiteral("21"));
    w.Type("Text_Age", QStringLiteral("1"));
    w.Click("Command_Enter");
    QCOMPARE(Texts(w.messages).last(), QStringLiteral("Choose a Zozezov History"));
    w.Click("Command_TestZozezov");
    w.ClickCanvas(300, 4.25 * form.Picture1.TextHeight("hi") + 5);
    w.messages.answers = {true};
    w.Key("Picture1", Qt::Key_Delete);
    QCOMPARE(Texts(w.messages).last(), rowsRead > 0 ? QStringLiteral("No Zozezov History") : QStringLiteral("No Line Selected"));
    QCOMPARE(DiskState(w.Folder()), disk);
    QCOMPARE(w.ShownRows(), rowsRead);

    // The good history still loads whole.
    w.Choose("Combo2", QString::fromLatin1(kGood));
    QCOMPARE(w.ShownRows(), 2);
    QCOMPARE(shown(4, 16), std::optional<std::string>("Lee Ray"));
    QCOMPARE(shown(4, 80), std::optional<std::string>("6.123"));
    QCOMPARE(shown(5, 80), std::optional<std::string>("17"));
    QCOMPARE(w.As<QComboBox>("Combo2")->currentText(), QString::fromLatin1(kGood));

    // And the next upload is stored as ever.
    w.Click("GetMemory");
    QTRY_COMPARE_WITH_TIMEOUT(Texts(w.messages).last(), QString::fromLatin1(kNext) + " Is Updated", 10000);
    QCOMPARE(ReadBytes(timerData / kNext), HistoryFileOf(kNext, "01-17-2024", next));
    QCOMPARE(w.As<QComboBox>("Combo2")->currentText(), QString::fromLatin1(kNext));
    QCOMPARE(w.ShownRows(), 2);
  }
};

}  // namespace rc::test

QTEST_MAIN(rc::test::ChangedHistoryTest)
#include "ChangedHistoryTest.moc"
