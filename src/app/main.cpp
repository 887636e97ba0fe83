// The program: the window over the real machine, in the current folder.
//   resultscenter [--simulate-timer [FILE]] [--report-startup-ms] [--report-performance [SECONDS]] [--version]
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "qt/CanvasFont.h"
#include "qt/DisplayCheck.h"
#include "qt/MainWindow.h"
#include "qt/PerformanceProbe.h"
#include "qt/QtClock.h"
#include "qt/QtDialogs.h"
#include "qt/QtPrinter.h"
#include "qt/StartupTiming.h"
#include "shell/Form1.h"
#include "shell/ProgramOptions.h"
#include "timerlink/SimulatedTimer.h"
#include "timerlink/devices/SystemHid.h"

namespace {

constexpr unsigned kOffered = rc::kPerformanceOption;
const char* const kProgram = "resultscenter";

// Prints the start-up figures at the window's first paint and ends the program.
class StartupReporter : public QObject {
 public:
  explicit StartupReporter(const rc::QtClock& clock) : clock_(clock) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !done_) {
      done_ = true;
      const double shown = rc::MillisecondsSinceProcessStart();
      const double waited = std::chrono::duration<double, std::milli>(clock_.Waited()).count();
      std::printf("startup_ms %.1f\nwait_ms %.1f\n", shown, waited);
      std::fflush(stdout);
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  const rc::QtClock& clock_;
  bool done_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (rc::IsHelpOption(argv[i])) {
      std::fputs(rc::ProgramUsage(kProgram, kOffered).c_str(), stdout);
      return 0;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::puts("Results Center " RC_VERSION);
      return 0;
    }
  }
  if (rc::ReportMissingDisplay(argc, argv)) return 1;
  std::unique_ptr<QApplication> app;
  {
    rc::DisplayGuard guard;
    app = std::make_unique<QApplication>(argc, argv);
  }
  QApplication::setApplicationName(QStringLiteral("resultscenter"));

  // Qt has taken its own options out of the arguments by now.
  std::vector<std::string> arguments;
  for (const QString& argument : QCoreApplication::arguments().mid(1)) arguments.push_back(argument.toStdString());
  const std::optional<rc::ProgramOptions> options = rc::ParseProgramOptions(arguments, kOffered);
  if (!options) {
    std::fputs(rc::ProgramUsage(kProgram, kOffered).c_str(), stderr);
    return 2;
  }

  std::unique_ptr<rc::HidPlatform> hid;
  if (options->simulateTimer) {
    std::string error;
    hid = rc::MakeSimulatedTimerPlatform(options->timerImageFile, &error);
    if (!hid) {
      std::fprintf(stderr, "%s\n", error.empty() ? "The simulated timer could not start." : error.c_str());
      return 1;
    }
  } else {
    hid = rc::MakeSystemHidPlatform();
  }

  std::error_code noFolder;
  const std::filesystem::path folder = std::filesystem::current_path(noFolder);
  if (noFolder) {
    std::fprintf(stderr, "The current folder cannot be used as the program folder: %s\n", noFolder.message().c_str());
    return 1;
  }

  rc::QtDialogs dialogs;
  rc::QtClock clock;
  rc::QtCanvasMetrics metrics;
  rc::QtPrinter printer;
  rc::Form1 form(rc::FormPlatform{dialogs, clock, metrics, printer, *hid, folder.string(),
                                  [] { QCoreApplication::quit(); }, true});
  rc::MainWindow window(form);
  dialogs.SetParent(&window);

  StartupReporter reporter(clock);
  if (options->reportStartup) window.installEventFilter(&reporter);

  std::unique_ptr<rc::PerformanceProbe> probe;
  if (options->reportPerformanceSeconds) {
    probe = std::make_unique<rc::PerformanceProbe>(window, std::chrono::seconds(*options->reportPerformanceSeconds));
  }

  window.Load();
  if (form.FolderInUse()) return 0;  // another copy works there: it said so
  window.show();
  if (probe) probe->Start();
  return app->exec();
}
