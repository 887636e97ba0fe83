// A coach's session on the real window: a group typed in and stored, a
// results history loaded, two scores entered, a test ranked, a profile shown
// and a line deleted, with the files on disk checked after each step.
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <filesystem>

#include "support/Canvas.h"
#include "files/PreviousVersions.h"
#include "window/support/WindowHarness.h"

namespace rc::test {
namespace {

namespace fs = std::filesystem;

const char* const kHistory = "Sprinters_01-15-2024_10_05_AM_.txt";

std::string Fixture(const std::string& name) { return ReadBytes(fs::path(RC_FIXTURES_DIR) / "files" / name); }

std::string HistoryRow(const std::string& keys, const std::string& cells) {
  return keys + cells + " ,  ,  ,  ,  ,  ,  ,  , \r\n";
}

std::vector<std::string> FolderNames(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

void TypeAthlete(WindowHarness& w, const std::vector<QString>& fields) {
  const char* boxes[] = {"Text_Athlete", "Text_Name", "Text_Age", "Text_Height", "Text_Weight", "Text_Misc"};
  for (size_t i = 0; i < fields.size(); ++i) w.Type(boxes[i], fields[i]);
}

}  // namespace

class EditingFlowTest : public QObject {
  Q_OBJECT
 private slots:
  void groupScoresRankingProfileAndDeletion() {
    WindowHarness w;
    fs::create_directories(w.Folder() / "TimerData");
    WriteBytes(w.Folder() / "TimerData" / kHistory, Fixture(kHistory));
    w.Start();
    Form1& form = w.form();
    const fs::path historyPath = w.Folder() / "TimerData" / kHistory;
    auto shownAt = [&](int line, int column) { return TextAt(form.Picture1, w.metrics, line, column); };

    // A new group: the name, the test names and two athletes, Enter after each athlete.
    w.Type("Combo1", QStringLiteral("Sprinters"));
    w.Type("Text_Event0", QStringLiteral("40 m dash"));
    w.Type("Text_Event1", QStringLiteral("Shuttle"));
    TypeAthlete(w, {"7", "Kim Doe", "15", "", "50"});
    w.Click("Command_Enter");
    TypeAthlete(w, {"3", "Lee Ray", "14", "160", "48"});
    w.Click("Command_Enter");
    QCOMPARE(ReadBytes(w.Folder() / "UserData" / "Sprinters.txt"), Fixture("Sprinters.txt"));
    QCOMPARE(w.As<QLineEdit>("Text_Athlete")->text(), QString());
    QVERIFY(form.Command_StartList.BackColour() == ActiveButtonColour);

    // The group's results history, listed by the update, is loaded.
    w.Choose("Combo2", QString::fromLatin1(kHistory));
    QCOMPARE(w.ShownRows(), 2);
    QCOMPARE(shownAt(4, 16), std::optional<std::string>("Lee Ray"));

    // Two scores for test 1: the test ID is typed once.
    w.Click("Command_Score");
    TypeAthlete(w, {"3", "21", "1"});
    w.Click("Command_Enter");
    QCOMPARE(w.As<QLineEdit>("Text_Age")->text(), QStringLiteral("1"));
    TypeAthlete(w, {"7", "24.5"});
    w.Click("Command_Enter");
    QCOMPARE(w.ShownRows(), 4);
    const std::string header = Fixture(kHistory).substr(0, Fixture(kHistory).find("START\r\n") + 7);
    const std::string row1 = HistoryRow(" 1  ,  3  ,  0  ,  2  ,  0  ,  1  , ", "6.123 , 3.001");
    const std::string row2 = HistoryRow(" 2  ,  7  ,  0  ,  1  ,  1  ,  8  , ", "17 , ");
    const std::string row3 = HistoryRow(" 0  ,  3  ,  0  ,  1  ,  1  ,  8  , ", "21 , ");
    const std::string row4 = HistoryRow(" 0  ,  7  ,  0  ,  1  ,  1  ,  8  , ", "24 , ");
    QCOMPARE(ReadBytes(historyPath), header + row1 + row2 + row3 + row4);
    QCOMPARE(ReadBytes(w.Folder() / "UserData" / "Sprinters.txt"), Fixture("Sprinters.txt"));
    QCOMPARE(w.As<QComboBox>("Combo2")->currentText(), QString::fromLatin1(kHistory));

    // Test 1 ranked: amounts, highest first.
    w.Click("Command_SortRank");
    w.Type("Text_Athlete", QStringLiteral("1"));
    w.Click("Command_Enter");
    QVERIFY(form.Command_SortRank.BackColour() == ActiveButtonColour);
    QCOMPARE(shownAt(4, 80), std::optional<std::string>("24"));
    QCOMPARE(shownAt(5, 80), std::optional<std::string>("21"));
    QCOMPARE(shownAt(6, 80), std::optional<std::string>("17"));
    QVERIFY(!shownAt(7, 7));

    // Athlete 3's profile: the run of test 0, then the score of test 1.
    w.Click("SortData");
    w.Type("Text_Athlete", QStringLiteral("3"));
    w.Click("Command_Enter");
    QCOMPARE(shownAt(4, 80), std::optional<std::string>("6.123"));
    QCOMPARE(shownAt(5, 80), std::optional<std::string>("21"));
    QVERIFY(!shownAt(6, 7));

    // Back to all results; the second line is picked and deleted.
    w.Click("Command_TestZozezov");
    const double h = form.Picture1.TextHeight("hi");
    w.ClickCanvas(300, 5.25 * h + 5);
    QCOMPARE(w.MarkedLine(), std::optional<int>(5));
    QCOMPARE(w.As<QLineEdit>("Text_Name")->text(), QStringLiteral("Kim Doe"));
    w.messages.answers = {true};
    w.Key("Picture1", Qt::Key_Delete);
    QCOMPARE(w.ShownRows(), 3);
    QCOMPARE(ReadBytes(historyPath), header + row1 + row3 + row4);
    QCOMPARE(shownAt(5, 7), std::optional<std::string>("3"));
    QCOMPARE(w.As<QComboBox>("Combo2")->currentText(), QString::fromLatin1(kHistory));

    // The one question names the line that goes.
    QCOMPARE(w.messages.Texts().size(), size_t(1));
    QVERIFY(w.messages.Texts()[0].rfind("Delete Line ", 0) == 0);
    QVERIFY(w.messages.Texts()[0].find("Kim Doe") != std::string::npos);
    // Beside each file, only the versions it replaced.
    for (const auto& [folder, file] : {std::pair{"UserData", "Sprinters.txt"}, std::pair{"TimerData", kHistory}}) {
      QCOMPARE(FolderNames(w.Folder() / folder), (std::vector<std::string>{"Previous", file}));
      for (const std::string& version : FolderNames(w.Folder() / folder / "Previous")) {
        QVERIFY2(IsVersionOf(version, file), version.c_str());
      }
    }
  }

  // Return in any athlete or test box stores the typed athlete, as the Enter button does.
  void returnInABoxPressesEnter_data() {
    QTest::addColumn<QString>("box");
    for (const char* box : {"Text_Athlete", "Text_Name", "Text_Age", "Text_Height", "Text_Weight", "Text_Misc",
                            "Text_Event0", "Text_Event9"}) {
      QTest::newRow(box) << QString::fromLatin1(box);
    }
  }
  void returnInABoxPressesEnter() {
    QFETCH(QString, box);
    WindowHarness w;
    w.Start();
    w.Type("Combo1", QStringLiteral("Sprinters"));
    TypeAthlete(w, {"7", "Kim Doe", "15", "", "50"});
    w.Key(box.toStdString(), Qt::Key_Return);
    QVERIFY(ReadBytes(w.Folder() / "UserData" / "Sprinters.txt").find("7 , Kim Doe , 15") != std::string::npos);
    QCOMPARE(w.As<QLineEdit>("Text_Athlete")->text(), QString());  // cleared for the next athlete
  }
};

}  // namespace rc::test

QTEST_MAIN(rc::test::EditingFlowTest)
#include "EditingFlowTest.moc"
