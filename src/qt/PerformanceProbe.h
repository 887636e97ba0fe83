// The running program measured from inside, for tools/perf-report: how long
// the event loop goes without a turn while the timer is idle and while it
// uploads, Get Memory from the click to the results shown, a repaint of the
// table, and the peak memory. Prints one "name value" line per figure on
// standard output, then ends the program.
#pragma once

#include <QObject>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace rc {

class MainWindow;

class PerformanceProbe : public QObject {
 public:
  PerformanceProbe(MainWindow& window, std::chrono::seconds idle);
  ~PerformanceProbe() override;
  // Begins with the event loop; the window should be shown by then.
  void Start();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  using Clock = std::chrono::steady_clock;
  enum class Phase { Settling, Idle, Uploading, Closing };

  void Beat();
  void Enter(Phase phase, Clock::time_point now);
  void ClickGetMemory();
  void StopBareLoop();
  void Finish();

  MainWindow& window_;
  std::chrono::seconds idle_;
  QTimer beat_;
  Phase phase_ = Phase::Settling;
  Clock::time_point last_{}, phaseStart_{};
  Clock::duration idleGap_{}, uploadGap_{}, upload_{};
  // The window thread's processor time at the last turn, and what it used
  // within the longest idle gap: its own work, not the machine's.
  std::chrono::nanoseconds lastWork_{}, idleGapWork_{};
  Clock::time_point tickStart_{};
  Clock::duration idleTick_{};
  long idleTurns_ = 0;
  // The same 1 ms wait in a bare thread while the timer is idle: how late
  // this machine wakes any thread just then.
  std::thread bareLoop_;
  std::atomic<bool> bareLoopRuns_{false};
  Clock::duration bareGap_{};
  bool uploaded_ = false;
  std::string message_;
};

}  // namespace rc
