// Writes failing on the real window, on a full disk and in read-only data
// folders: a download, a score, a deleted line and a group save each say
// "Error Writing File", leave every file byte for byte as it was and no
// temporary file behind, keep the tables matching the files, and the same
// operation works once the disk is writable again.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <memory>

#include "support/Canvas.h"
#include "timerlink/SimulatedTimer.h"
#include "window/support/DiskState.h"
#include "window/support/ExpectedFiles.h"
#include "window/support/WindowHarness.h"
#include "window/support/WriteFaults.h"

namespace rc::test {
namespace {

namespace fs = std::filesystem;

const char* const kOldHistory = "Sprinters_01-15-2024_10_05_AM_.txt";
const QString kError = QStringLiteral("Error Writing File");

std::string Fixture(const std::string& name) { return ReadBytes(fs::path(RC_FIXTURES_DIR) / "files" / name); }

// The fault of this run, on while the returned object lives.
std::shared_ptr<void> Inject(const QString& fault, const fs::path& program) {
  if (fault == QStringLiteral("full disk")) return std::make_shared<FullDisk>();
  return std::make_shared<ReadOnlyFolders>(std::vector<fs::path>{program / "UserData", program / "TimerData"});
}

// The message boxes shown since the last call.
class NewMessages {
 public:
  explicit NewMessages(WindowHarness& w) : w_(w) {}
  QStringList operator()() {
    std::vector<std::string> texts = w_.messages.Texts();
    QStringList fresh;
    for (size_t i = seen_; i < texts.size(); ++i) fresh << QString::fromStdString(texts[i]);
    seen_ = texts.size();
    return fresh;
  }

 private:
  WindowHarness& w_;
  size_t seen_ = 0;
};

// Replaces what the first boxes hold.
void TypeBoxes(WindowHarness& w, const std::vector<QString>& fields) {
  const char* boxes[] = {"Text_Athlete", "Text_Name", "Text_Age", "Text_Height", "Text_Weight", "Text_Misc"};
  for (size_t i = 0; i < fields.size(); ++i) w.Retype(boxes[i], fields[i]);
}

// Get Memory, and the time for every message box it brings.
void GetMemory(WindowHarness& w, size_t boxes) {
  const size_t before = w.messages.Texts().size();
  w.Click("GetMemory");
  QTRY_VERIFY_WITH_TIMEOUT(w.messages.Texts().size() >= before + boxes, 10000);
  QTest::qWait(600);  // a further box would show by now
}

}  // namespace

class WriteFaultTest : public QObject {
  Q_OBJECT
 private slots:
  void faultedWritesKeepEveryFileWhole_data() {
    QTest::addColumn<QString>("fault");
    QTest::newRow("full disk") << QStringLiteral("full disk");
    QTest::newRow("read-only folders") << QStringLiteral("read-only folders");
  }

  void faultedWritesKeepEveryFileWhole() {
    QFETCH(QString, fault);
    if (fault != QStringLiteral("full disk")) {
      TempFolder probe;
      if (!ReadOnlyFolders({probe.Path()}).Works()) QSKIP("no way to make a folder read-only for this user here");
    }
    const std::vector<UploadRecord> runs = {Run(1, 3, 0, {3000, 6250}), Run(2, 7, 0, {3250, 6500}),
                                            Amount(3, 3, 1, 19), Amount(4, 7, 1, 23)};
    const std::string image = MemoryImageOf(runs);
    auto timer = MakeSimulatedTimer(image);
    WindowHarness w({timer.get(), {}, true});
    Form1& form = w.form();
    fs::create_directories(w.Folder() / "UserData");
    fs::create_directories(w.Folder() / "TimerData");
    WriteBytes(w.Folder() / "UserData" / "Sprinters.txt", Fixture("Sprinters.txt"));
    WriteBytes(w.Folder() / "TimerData" / kOldHistory, Fixture(kOldHistory));
    w.clock.now = {2024, 1, 15, 10, 20, 0};
    w.Start();
    QTRY_COMPARE_WITH_TIMEOUT(w.As<QLabel>("MessUSB")->text(), QStringLiteral("Readfile Timeout "), 5000);
    w.Choose("Combo1", QStringLiteral("Sprinters.txt"));
    NewMessages messages(w);
    auto shown = [&](int line, int column) { return TextAt(form.Picture1, w.metrics, line, column); };
    const fs::path timerData = w.Folder() / "TimerData";
    const std::string history = StoredHeader(kOldHistory, "01-15-2024");
    const std::string oldRows = Fixture(kOldHistory).substr(history.size());

    // A download: shown, not stored, and no history named for it.
    auto disk = DiskState(w.Folder());
    {
      auto on = Inject(fault, w.Folder());
      GetMemory(w, 2);
    }
    QCOMPARE(messages(), QStringList({kError, kError}));  // the raw copy, the history
    if (fault == QStringLiteral("full disk")) disk["TimerData/Raw/"] = "";  // folders can still be made
    QCOMPARE(DiskState(w.Folder()), disk);
    QCOMPARE(w.ShownRows(), 4);
    QCOMPARE(shown(7, 80), std::optional<std::string>("23"));
    QCOMPARE(w.As<QComboBox>("Combo2")->currentText(), QString());
    GetMemory(w, 1);
    const std::string name = "Sprinters_01-15-2024_10_20_AM_";
    QCOMPARE(messages(), QStringList{QString::fromStdString(name) + ".txt Is Updated"});
    QCOMPARE(ReadBytes(timerData / (name + ".txt")), HistoryFileOf(name + ".txt", "01-15-2024", runs));
    QCOMPARE(ReadBytes(timerData / "Raw" / (name + ".bin")), image);

    // A score: not kept in the table either, so entering it again stores it once.
    w.Choose("Combo2", QString::fromLatin1(kOldHistory));
    w.Click("Command_Score");
    disk = DiskState(w.Folder());
    {
      auto on = Inject(fault, w.Folder());
      TypeBoxes(w, {"3", "21", "1"});
      w.Click("Command_Enter");
    }
    QCOMPARE(messages(), QStringList({kError}));  // the history; the test names did not change
    if (fault == QStringLiteral("full disk")) disk["TimerData/Previous/"] = "";  // made for the version kept before
    QCOMPARE(DiskState(w.Folder()), disk);
    QCOMPARE(w.ShownRows(), 2);
    QVERIFY(!shown(6, 80));
    TypeBoxes(w, {"3", "21"});
    w.Click("Command_Enter");
    QCOMPARE(messages(), QStringList());
    // Row 3 keeps nothing of the upload shown before: a typed score has no SEQ.
    const std::string scoreRow = HistoryLine({0, 3, 0, 1, 1, 8}, {"21"});
    QCOMPARE(ReadBytes(timerData / kOldHistory), history + oldRows + scoreRow);
    QCOMPARE(shown(6, 80), std::optional<std::string>("21"));

    // A deleted line: it comes back, so a second Delete cannot take the row below it.
    w.Click("Command_TestZozezov");
    const double h = form.Picture1.TextHeight("hi");
    w.ClickCanvas(300, 4.25 * h + 5);
    QCOMPARE(w.MarkedLine(), std::optional<int>(4));
    disk = DiskState(w.Folder());
    {
      auto on = Inject(fault, w.Folder());
      w.messages.answers = {true};
      w.Key("Picture1", Qt::Key_Delete);
    }
    const QString question = QStringLiteral("Delete Line SEQ 1, ATH # 3 Lee Ray, TEST ID 0 40 m dash, 6.123");
    QCOMPARE(messages(), QStringList({question, kError}));
    QCOMPARE(DiskState(w.Folder()), disk);
    QCOMPARE(w.ShownRows(), 3);
    QCOMPARE(shown(4, 7), std::optional<std::string>("3"));
    QCOMPARE(shown(4, 80), std::optional<std::string>("6.123"));
    w.messages.answers = {true};
    w.Key("Picture1", Qt::Key_Delete);
    QCOMPARE(messages(), QStringList{question});
    QCOMPARE(ReadBytes(timerData / kOldHistory), history + oldRows.substr(oldRows.find("\r\n") + 2) + scoreRow);

    // A group save: not kept in the start list, and the typed athlete stays
    // in the boxes, so Enter again stores it.
    w.Click("Command_StartList");
    disk = DiskState(w.Folder());
    {
      auto on = Inject(fault, w.Folder());
      TypeBoxes(w, {"9", "Max Dorn", "15", "", "", ""});
      w.Click("Command_Enter");
    }
    QCOMPARE(messages(), QStringList{kError});
    if (fault == QStringLiteral("full disk")) disk["UserData/Previous/"] = "";
    QCOMPARE(DiskState(w.Folder()), disk);
    for (const std::string& line : w.Canvas()) QVERIFY2(line.find("Max Dorn") == std::string::npos, line.c_str());
    QCOMPARE(w.As<QLineEdit>("Text_Name")->text(), QStringLiteral("Max Dorn"));
    w.Click("Command_Enter");
    QCOMPARE(messages(), QStringList());
    QCOMPARE(ReadBytes(w.Folder() / "UserData" / "Sprinters.txt"),
             Fixture("Sprinters.txt") + "9 , Max Dorn , 15 ,  ,  ,  , \r\n");
    QCOMPARE(shown(16, 1), std::optional<std::string>(
                               "Athlete #  =   9   Name  =  Max Dorn    Age  =  15    Height  =      Weight  =      Misc  =  "));
  }
};

}  // namespace rc::test

QTEST_MAIN(rc::test::WriteFaultTest)
#include "WriteFaultTest.moc"
