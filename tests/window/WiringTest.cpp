// Every widget event reaches its Form1 handler: real clicks, picks and keys on
// the window over a stored group and results history.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "window/support/WindowHarness.h"

namespace rc::test {
namespace {

namespace fs = std::filesystem;

const char* const kHistory = "Sprinters_01-15-2024_10_05_AM_.txt";

void CopyFixtures(const fs::path& folder) {
  const fs::path fixtures = fs::path(RC_FIXTURES_DIR) / "files";
  fs::create_directories(folder / "UserData");
  fs::create_directories(folder / "TimerData");
  fs::copy_file(fixtures / "Sprinters.txt", folder / "UserData" / "Sprinters.txt");
  fs::copy_file(fixtures / kHistory, folder / "TimerData" / kHistory);
}

bool Lit(WindowHarness& w, const std::string& button) {
  return w.As<QPushButton>(button)->styleSheet().contains(QLatin1String("#ff8080"));
}

std::string FirstCanvasText(Form1& form) {
  for (const CanvasItem& item : form.Picture1.Items()) {
    if (const auto* text = std::get_if<CanvasText>(&item)) return text->text;
  }
  return {};
}

}  // namespace

class WiringTest : public QObject {
  Q_OBJECT
 private slots:
  void listPicksAndViewButtons() {
    WindowHarness w;
    CopyFixtures(w.Folder());
    w.Start();
    Form1& form = w.form();

    // A history of another group whose name begins the same way stays out of the list.
    fs::copy_file(fs::path(RC_FIXTURES_DIR) / "files" / kHistory,
                  w.Folder() / "TimerData" / "SprintersB_01-16-2024_09_00_AM_.txt");
    w.Choose("Combo1", QStringLiteral("Sprinters.txt"));
    QCOMPARE(w.Canvas().at(0).find("Sprinters.txt") != std::string::npos, true);  // the start list names its group
    QCOMPARE(w.As<QLineEdit>("Text_Event0")->text(), QStringLiteral("40 m dash"));
    QCOMPARE(w.As<QLineEdit>("Text_Event1")->text(), QStringLiteral("Shuttle"));
    QCOMPARE(w.As<QLineEdit>("Text_Athlete")->text(), QString());
    auto* histories = w.As<QComboBox>("Combo2");
    QCOMPARE(histories->count(), 1);
    QCOMPARE(histories->itemText(0), QString::fromLatin1(kHistory));
    QVERIFY(!form.Picture1.Items().empty());

    w.Choose("Combo2", QString::fromLatin1(kHistory));
    QCOMPARE(w.ShownRows(), 2);
    QVERIFY(Lit(w, "Command_TestZozezov") && !Lit(w, "Command_StartList"));

    w.Click("Command_Split");
    QVERIFY(Lit(w, "Command_Split") && !Lit(w, "Command_Finish"));
    QCOMPARE(w.Canvas().at(0).substr(36, 6), std::string("SPLIT3"));
    w.Click("Command_Finish");
    QVERIFY(Lit(w, "Command_Finish") && !Lit(w, "Command_Split"));
    QCOMPARE(w.Canvas().at(0).substr(36, 7), std::string("TEST ID"));
    w.Click("Command_SortRank");
    QVERIFY(Lit(w, "Command_SortRank"));
    QCOMPARE(w.As<QLabel>("Label_Athlete")->text(), QStringLiteral("Test ID #"));
    w.Click("SortData");
    QVERIFY(Lit(w, "SortData") && !Lit(w, "Command_SortRank"));
    QCOMPARE(w.As<QLabel>("Label_Athlete")->text(), QStringLiteral("Athlete #"));
    w.Click("Command_StartList");
    QVERIFY(Lit(w, "Command_StartList") && !Lit(w, "SortData"));
    QCOMPARE(w.As<QLabel>("Label_Name")->text(), QStringLiteral("Name"));
    w.Click("Command_TestZozezov");
    QVERIFY(Lit(w, "Command_TestZozezov") && !Lit(w, "Command_StartList"));
    QCOMPARE(w.ShownRows(), 2);
    QVERIFY(w.messages.shown.empty());
  }

  void scrollBarFocusRedrawsOverTheInstructions() {
    WindowHarness w;
    w.Start();
    w.Click("Command_Instructions");
    QVERIFY(Lit(w, "Command_Instructions"));
    QCOMPARE(FirstCanvasText(w.form()), std::string("RI Vevadid Edarod instructions, 3-11-2010"));
    w.Widget("Command_Enter")->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(w.Widget("Command_Enter"), Qt::Key_Tab);  // on to VScroll1
    QCOMPARE(QApplication::focusWidget(), w.Widget("VScroll1"));
    // The start list is back, and the instructions button says so.
    QVERIFY(FirstCanvasText(w.form()) != "RI Vevadid Edarod instructions, 3-11-2010");
    QVERIFY(!Lit(w, "Command_Instructions"));
    QVERIFY(Lit(w, "Command_StartList"));
    w.Click("Command_Instructions");
    QVERIFY(Lit(w, "Command_Instructions"));
    QCOMPARE(FirstCanvasText(w.form()), std::string("RI Vevadid Edarod instructions, 3-11-2010"));
  }

  void deleteKeyOnTheGroupListAsksFirst() {
    WindowHarness w;
    CopyFixtures(w.Folder());
    w.Start();
    w.Choose("Combo1", QStringLiteral("Sprinters.txt"));
    w.Key("Combo1", Qt::Key_Delete, Qt::ShiftModifier);  // not a plain Delete: nothing happens
    QVERIFY(w.messages.shown.empty());
    w.messages.answers = {false};
    w.Key("Combo1", Qt::Key_Delete);
    QCOMPARE(w.messages.Texts(), std::vector<std::string>{"Delete File  Sprinters.txt"});
    QVERIFY(fs::exists(w.Folder() / "UserData" / "Sprinters.txt"));
    w.messages.answers = {true};
    w.Key("Combo1", Qt::Key_Delete);
    QVERIFY(!fs::exists(w.Folder() / "UserData" / "Sprinters.txt"));
    QCOMPARE(w.As<QComboBox>("Combo1")->findText(QStringLiteral("Sprinters.txt")), -1);
  }
};

}  // namespace rc::test

QTEST_MAIN(rc::test::WiringTest)
#include "WiringTest.moc"
