// Earlier Versions in the real window: a wrong Delete in either list, or a
// wrong score, and the button brings the file back byte for byte and shows
// it; Cancel changes nothing; the list is worked with the keys of any list.
#include <QComboBox>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "support/Canvas.h"
#include "window/support/DiskState.h"
#include "window/support/WindowHarness.h"

namespace rc::test {
namespace {

namespace fs = std::filesystem;

const char* const kHistory = "Sprinters_01-15-2024_10_05_AM_.txt";

std::string Fixture(const std::string& name) { return ReadBytes(fs::path(RC_FIXTURES_DIR) / "files" / name); }

std::string Screen(WindowHarness& w) {
  std::string text;
  for (const std::string& line : CanvasLines(w.form().Picture1, w.metrics)) text += line + "\n";
  return text;
}

// The stored group and its history, on screen and bound as a coach leaves them after picking both.
void Open(WindowHarness& w) {
  fs::create_directories(w.Folder() / "UserData");
  fs::create_directories(w.Folder() / "TimerData");
  WriteBytes(w.Folder() / "UserData" / "Sprinters.txt", Fixture("Sprinters.txt"));
  WriteBytes(w.Folder() / "TimerData" / kHistory, Fixture(kHistory));
  w.Start();
  w.Choose("Combo1", QStringLiteral("Sprinters.txt"));
  w.Choose("Combo2", QString::fromLatin1(kHistory));
}

// A score typed and entered, with score entry on.
void Score(WindowHarness& w, const QString& athlete, const QString& score) {
  w.Retype("Text_Athlete", athlete);
  w.Retype("Text_Name", score);
  w.Retype("Text_Age", QStringLiteral("1"));
  w.Click("Command_Enter");
}

}  // namespace

class EarlierVersionsTest : public QObject {
  Q_OBJECT
 private slots:
  void aDeletedHistoryComesBack() {
    WindowHarness w;
    Open(w);
    const fs::path file = w.Folder() / "TimerData" / kHistory;
    w.messages.answers = {true};
    w.Key("Combo2", Qt::Key_Delete);
    QVERIFY(!fs::exists(file));
    QVERIFY(Screen(w).find("Lee Ray") == std::string::npos);

    w.messages.choices = {0};
    w.Click("Command_Versions");
    QCOMPARE(w.messages.lists.size(), size_t(1));
    const auto& list = w.messages.lists[0];
    QCOMPARE(list.title, std::string("DE Zirod"));
    QCOMPARE(list.prompt.rfind("Earlier Versions Of The Files Of Group Sprinters.txt", 0), size_t(0));
    QCOMPARE(list.entries,
             std::vector<std::string>{std::string(kHistory) + "   01-15-2024 10:05:00   2 rows; now deleted"});
    QCOMPARE(list.firstChosen, 0);

    QCOMPARE(ReadBytes(file), Fixture(kHistory));
    QCOMPARE(w.As<QComboBox>("Combo2")->currentText(), QString::fromLatin1(kHistory));
    QCOMPARE(TextAt(w.form().Picture1, w.metrics, 4, 16), std::optional<std::string>("Lee Ray"));
    QCOMPARE(TextAt(w.form().Picture1, w.metrics, 4, 80), std::optional<std::string>("6.123"));
    // Scores go into it again.
    w.Click("Command_Score");
    Score(w, QStringLiteral("7"), QStringLiteral("21"));
    QVERIFY(ReadBytes(file).find(" 21 ,") != std::string::npos);
  }

  void aDeletedStartListComesBack() {
    WindowHarness w;
    Open(w);
    w.Click("Command_StartList");
    const fs::path file = w.Folder() / "UserData" / "Sprinters.txt";
    w.messages.answers = {true};
    w.Key("Combo1", Qt::Key_Delete);
    QVERIFY(!fs::exists(file));

    w.messages.choices = {0};
    w.Click("Command_Versions");
    QCOMPARE(w.messages.lists.size(), size_t(1));
    // No group is chosen now: every earlier version of every file.
    QCOMPARE(w.messages.lists[0].prompt.rfind("Earlier Versions Of Every File, Deleted Files Included", 0), size_t(0));
    QCOMPARE(w.messages.lists[0].entries,
             std::vector<std::string>{"Sprinters.txt   01-15-2024 10:05:00   2 athletes; now deleted"});
    QCOMPARE(ReadBytes(file), Fixture("Sprinters.txt"));
    QCOMPARE(w.As<QComboBox>("Combo1")->currentText(), QStringLiteral("Sprinters.txt"));
    QVERIFY2(Screen(w).find("Kim Doe") != std::string::npos, Screen(w).c_str());
    QVERIFY(Screen(w).find("Lee Ray") != std::string::npos);
  }

  // Two wrong scores: the list has the file before each, newest first; Down
  // and Return take the older one back, and the file as it was is kept.
  void aScoreIsTakenBackAndCancelChangesNothing() {
    WindowHarness w;
    Open(w);
    const fs::path file = w.Folder() / "TimerData" / kHistory, previous = w.Folder() / "TimerData" / "Previous";
    w.Click("Command_Score");
    Score(w, QStringLiteral("3"), QStringLiteral("21"));
    w.clock.now.second = 30;
    Score(w, QStringLiteral("7"), QStringLiteral("22"));
    const std::string scored = ReadBytes(file);
    QCOMPARE(TextAt(w.form().Picture1, w.metrics, 7, 80), std::optional<std::string>("22"));

    const auto disk = DiskState(w.Folder());
    // Open for a while and left with Escape. The window's timer ticks on meanwhile.
    int ticks = 0, atOpen = -1, atAnswer = -1;
    QObject::connect(&w.window().Timer1(), &QTimer::timeout, [&] { ++ticks; });
    w.messages.answerDelayMs = 800;
    w.messages.onOpen = [&] { atOpen = ticks; };
    w.messages.beforeAnswer = [&] { atAnswer = ticks; };
    w.Click("Command_Versions");
    QVERIFY2(atAnswer - atOpen >= 2, std::to_string(atAnswer - atOpen).c_str());
    w.messages.answerDelayMs = 0;
    w.messages.onOpen = w.messages.beforeAnswer = nullptr;
    QCOMPARE(w.messages.lists.size(), size_t(1));
    QCOMPARE(w.messages.lists[0].entries, (std::vector<std::string>{"01-15-2024 10:05:30   3 rows; now 4",
                                                                    "01-15-2024 10:05:00   2 rows; now 4"}));
    QCOMPARE(w.messages.lists[0].chosen, std::optional<int>());
    QCOMPARE(DiskState(w.Folder()), disk);

    w.messages.choices = {1};
    w.clock.now.second = 45;
    w.Click("Command_Versions");
    QCOMPARE(ReadBytes(file), Fixture(kHistory));
    QCOMPARE(TextAt(w.form().Picture1, w.metrics, 5, 80), std::optional<std::string>("17"));
    QCOMPARE(TextAt(w.form().Picture1, w.metrics, 6, 80), std::nullopt);
    QCOMPARE(w.As<QComboBox>("Combo2")->currentText(), QString::fromLatin1(kHistory));
    // Three versions now: the two before the scores and the scored file the restore replaced.
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(previous)) kept.push_back(ReadBytes(entry.path()));
    QCOMPARE(kept.size(), size_t(3));
    QVERIFY(std::find(kept.begin(), kept.end(), scored) != kept.end());
    QVERIFY(w.messages.Texts().empty());
  }
};

}  // namespace rc::test

QTEST_MAIN(rc::test::EarlierVersionsTest)
#include "EarlierVersionsTest.moc"
