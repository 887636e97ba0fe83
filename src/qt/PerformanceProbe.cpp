#include "qt/PerformanceProbe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "qt/MainWindow.h"
#include "qt/QtText.h"
#include "shell/Form1.h"

namespace rc {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;
using Seconds = std::chrono::duration<double>;

// The link needs a moment after start-up to find the timer.
constexpr std::chrono::seconds kSettle{1};
constexpr std::chrono::seconds kGiveUpFinding{5};
constexpr std::chrono::seconds kGiveUpUpload{30};
constexpr int kRepaints = 15;

// The most resident memory the process has had, in KiB (0 when unknown).
long PeakResidentKib() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word) {
    long value = 0;
    if (word == "VmHWM:" && status >> value) return value;
  }
  return 0;
}

// Processor time this thread has used.
std::chrono::nanoseconds ThreadWork() {
  timespec used{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
  return std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec);
}

double MedianMilliseconds(std::vector<std::chrono::steady_clock::duration> times) {
  if (times.empty()) return 0;
  std::sort(times.begin(), times.end());
  return Milliseconds(times[times.size() / 2]).count();
}

}  // namespace

PerformanceProbe::PerformanceProbe(MainWindow& window, std::chrono::seconds idle) : window_(window), idle_(idle) {
  // A precise 1 ms timer runs at every turn of the event loop it can get,
  // nested loops (message boxes) included; a long gap between two of its
  // timeouts is a time the window did not answer.
  beat_.setTimerType(Qt::PreciseTimer);
  beat_.setInterval(1);
  connect(&beat_, &QTimer::timeout, this, &PerformanceProbe::Beat);
  // Timer1's own work, from its timer event to the end of the window's tick
  // (connected before this, so it runs before this).
  window_.Timer1().installEventFilter(this);
  connect(&window_.Timer1(), &QTimer::timeout, this, [this] {
    if (phase_ == Phase::Idle) idleTick_ = std::max(idleTick_, Clock::now() - tickStart_);
  });
}

PerformanceProbe::~PerformanceProbe() { StopBareLoop(); }

bool PerformanceProbe::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_.Timer1() && event->type() == QEvent::Timer) tickStart_ = Clock::now();
  return QObject::eventFilter(watched, event);
}

void PerformanceProbe::StopBareLoop() {
  bareLoopRuns_ = false;
  if (bareLoop_.joinable()) bareLoop_.join();
}

void PerformanceProbe::Start() {
  Enter(Phase::Settling, Clock::now());
  beat_.start();
}

void PerformanceProbe::Enter(Phase phase, Clock::time_point now) {
  if (phase_ == Phase::Idle) StopBareLoop();
  phase_ = phase;
  phaseStart_ = now;
  if (phase == Phase::Idle) {
    bareLoopRuns_ = true;
    bareLoop_ = std::thread([this] {
      for (Clock::time_point last = Clock::now(); bareLoopRuns_;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const Clock::time_point now = Clock::now();
        bareGap_ = std::max(bareGap_, now - last);
        last = now;
      }
    });
  }
}

void PerformanceProbe::Beat() {
  const Clock::time_point now = Clock::now();
  const Clock::duration gap = now - last_;
  last_ = now;
  const std::chrono::nanoseconds work = ThreadWork();
  const std::chrono::nanoseconds gapWork = work - lastWork_;
  lastWork_ = work;
  const Clock::duration inPhase = now - phaseStart_;
  Form1& form = window_.Form();
  switch (phase_) {
    case Phase::Settling:
      if ((form.Status().timerFound && inPhase >= kSettle) || inPhase >= kGiveUpFinding) Enter(Phase::Idle, now);
      break;
    case Phase::Idle:
      if (gap > idleGap_) {
        idleGap_ = gap;
        idleGapWork_ = gapWork;
      }
      ++idleTurns_;
      if (inPhase >= idle_) {
        Enter(Phase::Uploading, now);
        ClickGetMemory();
      }
      break;
    case Phase::Uploading:
      uploadGap_ = std::max(uploadGap_, gap);
      // The download driver clears the request before it shows its message.
      if (!form.Status().uploadRequested) {
        uploaded_ = true;
        upload_ = inPhase;
        Enter(Phase::Closing, now);
      } else if (inPhase >= kGiveUpUpload) {
        Enter(Phase::Closing, now);
      }
      break;
    case Phase::Closing:
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        message_ = FromQt(box->text());
        box->close();
      } else {
        Finish();
      }
      break;
  }
}

void PerformanceProbe::ClickGetMemory() {
  if (auto* button = qobject_cast<QAbstractButton*>(window_.ControlWidget("GetMemory"))) {
    button->click();
  } else {
    window_.Form().EventsOf(window_.Form().GetMemory).click();
  }
}

void PerformanceProbe::Finish() {
  beat_.stop();
  std::vector<Clock::duration> repaints;
  if (QWidget* canvas = window_.ControlWidget("Picture1")) {
    for (int i = 0; i < kRepaints; ++i) {
      const Clock::time_point start = Clock::now();
      canvas->repaint();
      repaints.push_back(Clock::now() - start);
    }
  }
  const Form1& form = window_.Form();
  std::printf("idle_s %.1f\n", Seconds(idle_).count());
  std::printf("device_detected %d\n", form.Status().timerFound ? 1 : 0);
  std::printf("idle_turns %ld\n", idleTurns_);
  std::printf("idle_longest_gap_ms %.2f\n", Milliseconds(idleGap_).count());
  std::printf("idle_longest_gap_work_ms %.3f\n", Milliseconds(idleGapWork_).count());
  std::printf("idle_longest_tick_ms %.3f\n", Milliseconds(idleTick_).count());
  std::printf("idle_bare_thread_longest_gap_ms %.2f\n", Milliseconds(bareGap_).count());
  std::printf("upload_done %d\n", uploaded_ ? 1 : 0);
  std::printf("upload_s %.3f\n", Seconds(upload_).count());
  std::printf("upload_rows %d\n", form.Status().resultRows);
  std::printf("upload_longest_gap_ms %.2f\n", Milliseconds(uploadGap_).count());
  std::printf("upload_message %s\n", message_.c_str());
  std::printf("repaint_ms %.2f\n", MedianMilliseconds(repaints));
  std::printf("peak_memory_kib %ld\n", PeakResidentKib());
  std::fflush(stdout);
  QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

}  // namespace rc
