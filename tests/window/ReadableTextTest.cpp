// Long texts the program puts into its boxes read from their start, and the
// open history list shows every name whole.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <filesystem>

#include "window/support/WindowHarness.h"

namespace rc::test {
namespace {

namespace fs = std::filesystem;

const char* const kGroup = "Track Club Juniors.txt";
const char* const kHistory = "Track Club Juniors_12-05-2026_07_45_PM_.txt";
const char* const kLongTest = "Shuttle run 5-10-5 yards agility test";

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// The stored sample group and its history under a long group name, its first test long too.
void WriteLongNamedGroup(const fs::path& folder) {
  const fs::path fixtures = fs::path(RC_FIXTURES_DIR) / "files";
  fs::create_directories(folder / "UserData");
  fs::create_directories(folder / "TimerData");
  std::string group = Replaced(ReadBytes(fixtures / "Sprinters.txt"), "Sprinters.txt", kGroup);
  WriteBytes(folder / "UserData" / kGroup, Replaced(group, "40 m dash", kLongTest));
  WriteBytes(folder / "TimerData" / kHistory,
             Replaced(ReadBytes(fixtures / "Sprinters_01-15-2024_10_05_AM_.txt"), "Sprinters_01-15-2024_10_05_AM_.txt",
                      kHistory));
}

// The edit shows its text from the first character on: a line edit scrolls
// to keep the cursor in sight.
void VerifyShowsStart(QLineEdit* edit, const char* what) {
  QVERIFY2(edit->text().size() > 20, what);
  QVERIFY2(edit->cursorPosition() == 0, qPrintable(QString("%1: cursor at %2").arg(what).arg(edit->cursorPosition())));
}

}  // namespace

class ReadableTextTest : public QObject {
  Q_OBJECT
 private slots:
  void longNamesReadFromTheirStart() {
    WindowHarness w;
    WriteLongNamedGroup(w.Folder());
    w.Start();
    w.Choose("Combo1", kGroup);
    VerifyShowsStart(w.As<QLineEdit>("Text_Event0"), "Text_Event0");
    QCOMPARE(w.As<QLineEdit>("Text_Event0")->text(), QString::fromLatin1(kLongTest));
    VerifyShowsStart(w.As<QComboBox>("Combo1")->lineEdit(), "Combo1");

    auto* histories = w.As<QComboBox>("Combo2");
    QVERIFY(histories->findText(kHistory) >= 0);
    w.Choose("Combo2", kHistory);
    QCOMPARE(histories->currentText(), QString::fromLatin1(kHistory));
    VerifyShowsStart(histories->lineEdit(), "Combo2");
    QCOMPARE(w.ShownRows(), 2);  // the pick went through
  }

  void theOpenHistoryListShowsWholeNames() {
    WindowHarness w;
    WriteLongNamedGroup(w.Folder());
    w.Start();
    w.Choose("Combo1", kGroup);
    auto* histories = w.As<QComboBox>("Combo2");
    histories->showPopup();
    QAbstractItemView* list = histories->view();
    QTRY_VERIFY(list->isVisible());
    const int index = histories->findText(kHistory);
    const QRect item = list->visualRect(list->model()->index(index, 0));
    const int needed = list->fontMetrics().horizontalAdvance(QString::fromLatin1(kHistory));
    QVERIFY2(item.width() >= needed + 4, qPrintable(QString("%1 px for %2 px of text").arg(item.width()).arg(needed)));
    QVERIFY(list->viewport()->width() >= item.width());
    histories->hidePopup();
  }
};

}  // namespace rc::test

QTEST_MAIN(rc::test::ReadableTextTest)
#include "ReadableTextTest.moc"
