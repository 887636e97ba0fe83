// The program: the window over the real machine, in the current folder.
//   resultscenter [--simulate-timer [FILE]] [--report-startup-ms] [--report-performance [SECONDS]] [--version]
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "qt/CanvasFont.h"
#include "qt/DisplayCheck.h"
#include "qt/MainWindow.h"
#include "qt/PerformanceProbe.h"
#include "qt/QtClock.h"
#include "qt/QtDialogs.h"
#include "qt/QtPrinter.h"
#include "qt/StartupTiming.h"
#include "shell/Form1.h"
#include "timerlink/SimulatedTimer.h"
#include "timerlink/devices/SystemHid.h"

namespace {

constexpr const char* kUsage =
    "usage: resultscenter [--simulate-timer [FILE]] [--report-startup-ms] [--report-performance [SECONDS]]\n"
    "                     [--version]\n"
    "  --simulate-timer [FILE]  a timer in software instead of the USB timer; FILE holds the bytes\n"
    "                           it uploads (a built-in sample without it)\n"
    "  --report-startup-ms      print the start-up time once the window is shown, then quit\n"
    "  --report-performance [SECONDS]  measure the window while the timer is idle (10 s without\n"
    "                           SECONDS), then one Get Memory; print the figures, then quit\n"
    "  --version                print the program's name and version, then quit\n"
    "The program folder (UserData, TimerData, TamselInit.txt) is the current folder.\n";

struct Options {
  bool simulate = false;
  std::optional<std::string> imageFile;
  bool reportStartup = false;
  std::optional<std::chrono::seconds> reportPerformance;
};

// Qt has taken its own options out of the arguments by now.
std::optional<Options> ParseOptions(const QStringList& arguments) {
  Options options;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == QLatin1String("--simulate-timer")) {
      options.simulate = true;
      if (i + 1 < arguments.size() && !arguments[i + 1].startsWith(QLatin1String("--"))) {
        options.imageFile = arguments[++i].toStdString();
      }
    } else if (argument == QLatin1String("--report-startup-ms")) {
      options.reportStartup = true;
    } else if (argument == QLatin1String("--report-performance")) {
      options.reportPerformance = std::chrono::seconds(10);
      if (i + 1 < arguments.size() && !arguments[i + 1].startsWith(QLatin1String("--"))) {
        bool number = false;
        const int seconds = arguments[++i].toInt(&number);
        if (!number || seconds < 1) return std::nullopt;
        options.reportPerformance = std::chrono::seconds(seconds);
      }
    } else {
      return std::nullopt;
    }
  }
  return options;
}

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
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(kUsage, stdout);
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

  const std::optional<Options> options = ParseOptions(QCoreApplication::arguments());
  if (!options) {
    std::fputs(kUsage, stderr);
    return 2;
  }

  std::unique_ptr<rc::HidPlatform> hid;
  if (options->simulate) {
    std::string error;
    hid = rc::MakeSimulatedTimerPlatform(options->imageFile, &error);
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
  if (options->reportPerformance) probe = std::make_unique<rc::PerformanceProbe>(window, *options->reportPerformance);

  window.Load();
  window.show();
  if (probe) probe->Start();
  return app->exec();
}
