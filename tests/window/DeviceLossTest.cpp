// The timer pulled out half-way through an upload, on the real window with
// the link on its own thread: nothing of the half upload is decoded or
// stored, the files stay as they were, the link comes back by itself and the
// next Get Memory stores the whole upload.
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <filesystem>
#include <mutex>

#include "support/Canvas.h"
#include "timerlink/SimulatedTimer.h"
#include "window/support/DiskState.h"
#include "window/support/ExpectedFiles.h"
#include "window/support/WindowHarness.h"

namespace rc::test {
namespace {

namespace fs = std::filesystem;

const char* const kOldHistory = "Sprinters_01-15-2024_10_05_AM_.txt";

// The simulated timer on a loose cable. After a given number of reports it is
// gone from the bus and every read on it fails, as reads on an unplugged
// device do; plugged in again it is a freshly started timer.
class LooseCable : public HidPlatform {
 public:
  explicit LooseCable(std::string image) : image_(std::move(image)) { timers_.push_back(MakeSimulatedTimer(image_)); }

  void PullOutAfter(int reports) {
    std::lock_guard lock(mutex_);
    reportsLeft_ = reports;
  }
  void PlugIn() {
    std::lock_guard lock(mutex_);
    timers_.push_back(MakeSimulatedTimer(image_));
    plugged_ = true;
    reportsLeft_ = -1;
  }
  int Opens() {
    std::lock_guard lock(mutex_);
    return opens_;
  }
  int FailedReads() {
    std::lock_guard lock(mutex_);
    return failedReads_;
  }

  std::vector<HidDeviceInfo> Enumerate() override {
    std::lock_guard lock(mutex_);
    if (!plugged_) return {};
    return timers_.back()->Enumerate();
  }

  std::unique_ptr<HidDevice> Open(const std::string& path, HidOpenError* error) override;

  // Before every read on a device of the given plug-in: false once the cable is out.
  bool Connected(size_t plugIn) {
    std::lock_guard lock(mutex_);
    if (reportsLeft_ == 0) plugged_ = false;
    if (plugged_ && plugIn == timers_.size()) return true;
    ++failedReads_;
    return false;
  }
  void Delivered() {
    std::lock_guard lock(mutex_);
    if (reportsLeft_ > 0) --reportsLeft_;
  }

 private:
  std::mutex mutex_;
  std::string image_;
  std::vector<std::unique_ptr<HidPlatform>> timers_;  // one per plug-in; the last is on the bus
  bool plugged_ = true;
  int reportsLeft_ = -1;  // -1: the cable holds
  int opens_ = 0;
  int failedReads_ = 0;
};

class CabledTimer : public HidDevice {
 public:
  CabledTimer(LooseCable& cable, std::unique_ptr<HidDevice> timer, size_t plugIn)
      : cable_(cable), timer_(std::move(timer)), plugIn_(plugIn) {}
  size_t OutputReportLength() const override { return timer_->OutputReportLength(); }
  bool SetFeature(const std::vector<uint8_t>& report) override { return timer_->SetFeature(report); }
  bool Write(const std::vector<uint8_t>& report) override { return timer_->Write(report); }
  HidReadResult Read(std::vector<uint8_t>& buffer, std::chrono::milliseconds timeout) override {
    if (!cable_.Connected(plugIn_)) return HidReadResult::Failed;
    HidReadResult result = timer_->Read(buffer, timeout);
    if (result == HidReadResult::Completed) cable_.Delivered();
    return result;
  }

 private:
  LooseCable& cable_;
  std::unique_ptr<HidDevice> timer_;
  size_t plugIn_;
};

std::unique_ptr<HidDevice> LooseCable::Open(const std::string& path, HidOpenError* error) {
  std::lock_guard lock(mutex_);
  if (!plugged_) {
    if (error) *error = HidOpenError::Failed;
    return nullptr;
  }
  auto timer = timers_.back()->Open(path, error);
  if (!timer) return nullptr;
  ++opens_;
  return std::make_unique<CabledTimer>(*this, std::move(timer), timers_.size());
}

// Twelve runs of the group's two athletes: about a hundred and seventy bytes.
std::vector<UploadRecord> TwelveRuns() {
  std::vector<UploadRecord> runs;
  for (int i = 0; i < 12; ++i) runs.push_back(Run(i + 1, i % 2 ? 7 : 3, i % 2, {3000 + 250 * i, 6000 + 250 * i}));
  return runs;
}

QString MessUsb(WindowHarness& w) { return w.As<QLabel>("MessUSB")->text(); }

QStringList Items(QComboBox* combo) {
  QStringList items;
  for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
  return items;
}

}  // namespace

class DeviceLossTest : public QObject {
  Q_OBJECT
 private slots:
  void timerPulledOutHalfWayThroughAnUpload() {
    const std::vector<UploadRecord> runs = TwelveRuns();
    const std::string image = MemoryImageOf(runs);
    const int reports = static_cast<int>((image.size() + 6) / 7);
    LooseCable cable(image);
    WindowHarness w({&cable, {}, true});
    Form1& form = w.form();
    const fs::path fixtures = fs::path(RC_FIXTURES_DIR) / "files";
    fs::create_directories(w.Folder() / "UserData");
    fs::create_directories(w.Folder() / "TimerData");
    fs::copy_file(fixtures / "Sprinters.txt", w.Folder() / "UserData" / "Sprinters.txt");
    fs::copy_file(fixtures / kOldHistory, w.Folder() / "TimerData" / kOldHistory);
    w.clock.now = {2024, 1, 16, 9, 30, 0};
    w.Start();
    QTRY_COMPARE_WITH_TIMEOUT(MessUsb(w), QStringLiteral("Readfile Timeout "), 5000);
    w.Choose("Combo1", QStringLiteral("Sprinters.txt"));
    const auto before = DiskState(w.Folder());
    const int opensBefore = cable.Opens();

    // Half the upload arrives, then the cable comes out.
    cable.PullOutAfter(reports / 2);
    w.Click("GetMemory");
    QTRY_COMPARE_WITH_TIMEOUT(MessUsb(w), QStringLiteral("USB Not Found "), 10000);
    QVERIFY(cable.FailedReads() > 0);
    QTest::qWait(1500);  // six more ticks: the half upload stays undecoded
    QCOMPARE(w.ShownRows(), 0);
    QCOMPARE(w.messages.Texts(), std::vector<std::string>{});
    QCOMPARE(DiskState(w.Folder()), before);
    QCOMPARE(MessUsb(w), QStringLiteral("USB Not Found "));

    // The window still answers: the older results history loads as before.
    w.Choose("Combo2", QString::fromLatin1(kOldHistory));
    QCOMPARE(w.ShownRows(), 2);
    QCOMPARE(TextAt(form.Picture1, w.metrics, 4, 16), std::optional<std::string>("Lee Ray"));
    QCOMPARE(TextAt(form.Picture1, w.metrics, 5, 80), std::optional<std::string>("17"));

    // Plugged in again: the link reopens by itself, and the next Get Memory stores it all.
    cable.PlugIn();
    QTRY_COMPARE_WITH_TIMEOUT(MessUsb(w), QStringLiteral("Readfile Timeout "), 5000);
    QVERIFY(cable.Opens() > opensBefore);
    w.clock.now = {2024, 1, 16, 9, 31, 0};
    w.Click("GetMemory");
    QTRY_VERIFY_WITH_TIMEOUT(!w.messages.Texts().empty(), 10000);
    const std::string name = "Sprinters_01-16-2024_09_31_AM_";
    QCOMPARE(w.messages.Texts(), std::vector<std::string>{name + ".txt Is Updated"});
    const fs::path timerData = w.Folder() / "TimerData";
    QCOMPARE(ReadBytes(timerData / (name + ".txt")), HistoryFileOf(name + ".txt", "01-16-2024", runs));
    QCOMPARE(ReadBytes(timerData / "Raw" / (name + ".bin")), image);
    QCOMPARE(ReadBytes(timerData / kOldHistory), ReadBytes(fixtures / kOldHistory));
    QCOMPARE(ReadBytes(w.Folder() / "UserData" / "Sprinters.txt"), ReadBytes(fixtures / "Sprinters.txt"));
    QCOMPARE(Items(w.As<QComboBox>("Combo2")), QStringList({QString::fromLatin1(kOldHistory), QString::fromStdString(name + ".txt")}));
    QCOMPARE(w.ShownRows(), 12);
    QCOMPARE(TextAt(form.Picture1, w.metrics, 15, 1), std::optional<std::string>("12"));
    QCOMPARE(TextAt(form.Picture1, w.metrics, 15, 80), std::optional<std::string>("8.750"));
  }
};

}  // namespace rc::test

QTEST_MAIN(rc::test::DeviceLossTest)
#include "DeviceLossTest.moc"
