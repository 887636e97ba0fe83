// The program's timer link as it runs: Form1 with the link thread and the
// simulated timer, ticked every 250 ms as the window's timer does.
//   idle:   the longest tick handler while the timer sends nothing (goal: under 20 ms;
//           a link that waited on the window's thread would take 500 ms)
//   upload: Get Memory to the decoded results for a full 4095-byte memory,
//           against the 4.27 s the bytes need on the wire at 960 bytes a second
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <thread>

#include "FullMemoryImage.h"
#include "shell/Form1.h"
#include "support/Fakes.h"
#include "timerlink/SimulatedTimer.h"

namespace rc {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

class RunningProgram {
 public:
  explicit RunningProgram(std::string image) : timer_(MakeSimulatedTimer(std::move(image))) {
    std::random_device random;
    folder_ = fs::temp_directory_path() / ("rc-bench-" + std::to_string(random()));
    fs::create_directories(folder_);
    form_ = std::make_unique<Form1>(FormPlatform{dialogs_, clock_, metrics_, printer_, *timer_, folder_.string(), {}, true});
    form_->Form_Load();
    next_ = Clock::now();
  }
  ~RunningProgram() {
    form_->EventsOf(form_->Exit).click();
    form_.reset();
    std::error_code error;
    fs::remove_all(folder_, error);
  }

  // Waits for the next 250 ms tick and runs its handler; returns how long the handler took.
  Seconds Tick() {
    next_ += std::chrono::milliseconds(kTickMilliseconds);
    std::this_thread::sleep_until(next_);
    auto start = Clock::now();
    form_->Timer1_Timer();
    return Clock::now() - start;
  }

  Form1& form() { return *form_; }

 private:
  test::FakeDialogs dialogs_;
  test::FakeClock clock_;
  test::FakeMetrics metrics_;
  test::FakePrinter printer_;
  std::unique_ptr<HidPlatform> timer_;
  fs::path folder_;
  std::unique_ptr<Form1> form_;
  Clock::time_point next_;
};

void IdleTimer(benchmark::State& state) {
  for (auto _ : state) {
    RunningProgram program(FullMemoryImage());
    for (int i = 0; i < 4 && !program.form().Status().timerFound; ++i) program.Tick();
    Seconds longest{0};
    const int ticks = 40;  // ten seconds of an idle timer: twenty time-outs and reopenings
    for (int i = 0; i < ticks; ++i) longest = std::max(longest, program.Tick());
    state.SetIterationTime(longest.count());
    state.counters["longest_tick_ms"] = longest.count() * 1000;
    state.counters["shows_timeout"] = program.form().MessUSB.Text() == "Readfile Timeout ";
  }
}

void FullUpload(benchmark::State& state) {
  for (auto _ : state) {
    RunningProgram program(FullMemoryImage());
    for (int i = 0; i < 4 && !program.form().Status().timerFound; ++i) program.Tick();
    auto start = Clock::now();
    program.form().EventsOf(program.form().GetMemory).click();
    Seconds longest{0};
    while (program.form().Status().uploadRequested && Clock::now() - start < std::chrono::seconds(30)) {
      longest = std::max(longest, program.Tick());
    }
    Seconds upload = Clock::now() - start;
    double wire = kFullUpload / kTimerBytesPerSecond;
    state.SetIterationTime(upload.count());
    state.counters["upload_s"] = upload.count();
    state.counters["wire_s"] = wire;
    state.counters["behind_wire_s"] = upload.count() - wire;
    state.counters["longest_tick_ms"] = longest.count() * 1000;
    state.counters["rows"] = program.form().Status().resultRows;
  }
}

BENCHMARK(IdleTimer)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FullUpload)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rc

BENCHMARK_MAIN();
