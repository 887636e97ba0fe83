// The season, Export, the same upload twice and an earlier version put back,
// on the real window with real clicks and typing. With RC_SHOTS_OUT=DIR the
// season view is also saved as pictures in DIR to look at.
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <filesystem>

#include "support/Canvas.h"
#include "support/SeasonFixture.h"
#include "timerlink/SimulatedTimer.h"
#include "window/support/DiskState.h"
#include "window/support/ExpectedFiles.h"
#include "files/HistoryFormat.h"
#include "window/support/TicksWhileOpen.h"
#include "window/support/WindowHarness.h"

namespace rc::test {
namespace {

namespace fs = std::filesystem;

QColor FaceColour(QWidget* button) { return button->grab().toImage().pixelColor(6, button->height() / 2); }

void SaveShot(WindowHarness& w, const char* name) {
  const QByteArray folder = qgetenv("RC_SHOTS_OUT");
  if (folder.isEmpty()) return;
  QTest::qWait(50);
  w.window().grab().save(QString::fromLocal8Bit(folder) + "/" + name);
}

long PointsDrawn(Form1& form) {
  return std::count_if(form.Picture1.Items().begin(), form.Picture1.Items().end(),
                       [](const CanvasItem& item) { return std::holds_alternative<CanvasPoint>(item); });
}

// The season fixture, its group chosen and one of its histories picked.
void OpenSprinters(WindowHarness& w) {
  WriteSeasonFixture(w.Folder());
  w.Start();
  w.Choose("Combo1", QStringLiteral("Sprinters.txt"));
  w.Choose("Combo2", QStringLiteral("Sprinters_12-31-2025_11_59_PM_.txt"));
}

void AskForSeason(WindowHarness& w, const QString& athlete, const QString& test) {
  w.Retype("Text_Athlete", athlete);
  w.Retype("Text_Name", test);
  w.Click("Command_Enter");
}

const fs::path kImage = fs::path(RC_FIXTURES_DIR) / "uploads" / "two-athletes.bin";
const char* const kStored = "Sprinters_01-15-2024_10_05_AM_";

// Get Memory, and the time for the boxes it brings.
void GetMemory(WindowHarness& w, size_t boxes) {
  const size_t before = w.messages.shown.size();
  w.Click("GetMemory");
  QTRY_VERIFY_WITH_TIMEOUT(w.messages.shown.size() >= before + boxes, 10000);
  QTest::qWait(600);  // a further box would show by now
}

}  // namespace

class SeasonWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void seasonShowsTableAndChartAndPrintsAndExports() {
    WindowHarness w;
    OpenSprinters(w);
    Form1& form = w.form();
    const auto disk = DiskState(w.Folder());
    const QColor face = FaceColour(w.Widget("Command_Season"));

    w.Click("Command_Season");
    QCOMPARE(w.As<QLabel>("Label_Name")->text(), QStringLiteral("Test ID #"));
    QVERIFY(FaceColour(w.Widget("Command_Season")) != face);
    AskForSeason(w, "7", "1");
    QCOMPARE(w.messages.Texts(),
             std::vector<std::string>{std::string("Left Out Of The Season, Cannot Be Read: ") + kUnreadableHistory});
    QCOMPARE(TextAt(form.Picture1, w.metrics, 3, 13), std::optional<std::string>("Sprinters_09-02-2025_4_30_PM_.txt"));
    QCOMPARE(TextAt(form.Picture1, w.metrics, 6, 84), std::optional<std::string>("BEST"));
    QCOMPARE(PointsDrawn(form), 7L);
    QCOMPARE(w.As<QComboBox>("Combo2")->currentText(), QStringLiteral("Sprinters_12-31-2025_11_59_PM_.txt"));
    SaveShot(w, "season-times.png");

    // The painted canvas: the chart's line and points are on it, below the table.
    const QImage canvas = w.Widget("Picture1")->grab().toImage();
    int dark = 0;
    for (int y = canvas.height() / 2; y < canvas.height() - 20; ++y) {
      for (int x = canvas.width() / 4; x < canvas.width() - 10; ++x) dark += qGray(canvas.pixel(x, y)) < 100;
    }
    QVERIFY2(dark > 300, qPrintable(QStringLiteral("only %1 dark pixels where the chart is").arg(dark)));

    w.Click("Command_Split");
    QCOMPARE(TextAt(form.Picture1, w.metrics, 3, 37), std::nullopt);  // the first result has no split 3
    QCOMPARE(TextAt(form.Picture1, w.metrics, 1, 37), std::optional<std::string>("SPLIT3"));
    SaveShot(w, "season-splits.png");
    w.Click("Command_Finish");
    AskForSeason(w, "7", "2");
    QCOMPARE(PointsDrawn(form), 4L);
    SaveShot(w, "season-amounts.png");

    w.Click("PrintC");
    QCOMPARE(w.printer.figures.size(), size_t{1});
    QCOMPARE(w.printer.figures[0].figure.points.size(), size_t{4});

    w.Click("Command_Export");
    const fs::path exported = w.Folder() / "Exports" / "Sprinters_Season_Ath7_Test2.xlsx";
    QCOMPARE(w.messages.Texts().back(), "Exported As " + exported.string());
    QVERIFY(ReadBytes(exported).rfind(std::string("PK\x03\x04", 4), 0) == 0);  // a workbook: a zip file

    // Nothing of the data folders changed: only the export was added.
    auto now = DiskState(w.Folder());
    now.erase("Exports/");
    now.erase("Exports/Sprinters_Season_Ath7_Test2.xlsx");
    QVERIFY(now == disk);

    w.Click("Command_TestZozezov");
    QCOMPARE(PointsDrawn(form), 0L);
    QCOMPARE(FaceColour(w.Widget("Command_Season")), face);
  }

  // The timer keeps its memory: the same upload again is asked about, after
  // the tick that found it, while the ticks go on.
  void sameUploadTwiceAsksAndFollowsTheAnswer() {
    std::string error;
    auto timer = MakeSimulatedTimerPlatform(kImage.string(), &error);
    QVERIFY2(timer, error.c_str());
    WindowHarness w({timer.get(), {}, true});
    fs::create_directories(w.Folder() / "UserData");
    fs::copy_file(fs::path(RC_FIXTURES_DIR) / "files" / "Sprinters.txt", w.Folder() / "UserData" / "Sprinters.txt");
    w.clock.now = {2024, 1, 15, 10, 5, 12};
    w.Start();
    QTRY_COMPARE_WITH_TIMEOUT(w.As<QLabel>("MessUSB")->text(), QStringLiteral("Readfile Timeout "), 5000);
    w.Choose("Combo1", QStringLiteral("Sprinters.txt"));
    GetMemory(w, 1);
    QCOMPARE(w.messages.Texts().back(), std::string(kStored) + ".txt Is Updated");
    w.Click("Command_StartList");
    const auto disk = DiskState(w.Folder());
    const std::string question = std::string("Already stored as ") + kStored + ".txt. Store again?";

    // Cancel: nothing stored, the history it was stored as on screen.
    Form1& form = w.form();
    {
      TicksWhileOpen ticks(w, 1500);
      w.messages.answers = {false};
      GetMemory(w, 1);
      QVERIFY2(ticks.Ticks() >= 3, qPrintable(QStringLiteral("ticks while open: %1").arg(ticks.Ticks())));
    }
    QCOMPARE(w.messages.shown.back().text, question);
    QVERIFY(w.messages.shown.back().question);
    QVERIFY(DiskState(w.Folder()) == disk);
    QCOMPARE(w.As<QComboBox>("Combo2")->currentText(), QString::fromLatin1(kStored) + ".txt");
    QCOMPARE(w.ShownRows(), 2);
    QVERIFY(form.Command_TestZozezov.BackColour() == ActiveButtonColour);

    // OK: stored again, under the next name of the minute.
    w.messages.answers = {true};
    GetMemory(w, 2);
    const size_t n = w.messages.shown.size();
    QCOMPARE(w.messages.shown[n - 2].text, question);
    QCOMPARE(w.messages.shown[n - 1].text, std::string(kStored) + "2.txt Is Updated");
    QCOMPARE(ReadBytes(w.Folder() / "TimerData" / "Raw" / (std::string(kStored) + "2.bin")), ReadBytes(kImage));
    QVERIFY(fs::exists(w.Folder() / "TimerData" / (std::string(kStored) + "2.txt")));
    QCOMPARE(w.As<QComboBox>("Combo2")->currentText(), QString::fromLatin1(kStored) + "2.txt");
  }

  // A line deleted by mistake: the version before it is in TimerData/Previous,
  // and copied back over the history it is the history again.
  void aWrongDeleteIsUndoneByCopyingTheEarlierVersionBack() {
    WindowHarness w;
    fs::create_directories(w.Folder() / "UserData");
    fs::create_directories(w.Folder() / "TimerData");
    fs::copy_file(fs::path(RC_FIXTURES_DIR) / "files" / "Sprinters.txt", w.Folder() / "UserData" / "Sprinters.txt");
    const std::string history = std::string(kStored) + ".txt";
    const fs::path file = w.Folder() / "TimerData" / history;
    fs::copy_file(fs::path(RC_FIXTURES_DIR) / "files" / history, file);
    const std::string original = ReadBytes(file);
    w.clock.now = {2026, 12, 12, 21, 40, 5};
    w.Start();
    w.Choose("Combo1", QStringLiteral("Sprinters.txt"));
    w.Choose("Combo2", QString::fromStdString(history));
    Form1& form = w.form();
    QCOMPARE(w.ShownRows(), 2);

    const double h = form.Picture1.TextHeight("hi");
    w.ClickCanvas(300, 4 * h + h / 4);
    w.messages.answers = {true};
    w.Key("Picture1", Qt::Key_Delete);
    QCOMPARE(w.ShownRows(), 1);
    QVERIFY(ReadBytes(file) != original);
    const fs::path kept = w.Folder() / "TimerData" / "Previous" / (std::string(kStored) + "_2026-12-12_21-40-05_v1.txt");
    QCOMPARE(ReadBytes(kept), original);

    // The coach copies it back by hand, as the README's fallback says, and picks the history again.
    fs::copy_file(kept, file, fs::copy_options::overwrite_existing);
    w.Choose("Combo2", QString::fromStdString(history));
    QCOMPARE(w.ShownRows(), 2);
    QCOMPARE(TextAt(form.Picture1, w.metrics, 4, 7), std::optional<std::string>("3"));
    // The table is that file again: a score goes into it.
    w.Click("Command_Score");
    w.Type("Text_Athlete", QStringLiteral("3"));
    w.Type("Text_Name", QStringLiteral("30"));
    w.Type("Text_Age", QStringLiteral("1"));
    w.Click("Command_Enter");
    const auto rows = ParseHistoryFile(ReadBytes(file)).rows;
    QCOMPARE(rows.size(), size_t(3));
    QCOMPARE(rows[0].keys[1], int16_t(3));
    QCOMPARE(rows[2].keys[1], int16_t(3));
    QCOMPARE(rows[2].values[0], 30);
  }
};

}  // namespace rc::test

QTEST_MAIN(rc::test::SeasonWindowTest)
#include "SeasonWindowTest.moc"
