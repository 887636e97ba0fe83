// Starts the real window in a program folder, runs steps on it, prints "ready"
// and keeps the window open until it is closed or killed: tools/screenshot
// takes its picture then.
//   window_driver FOLDER [--simulate-timer [FILE]] [--default-printer] [STEP]...
// --default-printer: Print goes to the system's default printer, as in the
// program (tools/check-print-spooler), instead of nowhere.
#include <QApplication>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "window/support/DriverSteps.h"
#include "timerlink/SimulatedTimer.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: window_driver FOLDER [--simulate-timer [FILE]] [--default-printer] [STEP]...\n");
    return 2;
  }
  rc::test::WindowOptions options;
  options.folder = argv[1];
  options.linkOnOwnThread = true;
  std::vector<std::string> steps;
  std::unique_ptr<rc::HidPlatform> simulated;
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--simulate-timer") == 0) {
      std::optional<std::string> image;
      if (i + 1 < argc && std::strncmp(argv[i + 1], "--", 2) != 0 && std::strchr(argv[i + 1], ' ') == nullptr) {
        image = argv[++i];
      }
      std::string error;
      simulated = rc::MakeSimulatedTimerPlatform(image, &error);
      if (!simulated) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
      }
      options.hid = simulated.get();
    } else if (std::strcmp(argv[i], "--default-printer") == 0) {
      options.printToDefaultPrinter = true;
    } else {
      steps.emplace_back(argv[i]);
    }
  }

  rc::test::WindowHarness window(options);
  window.Start();
  for (const std::string& step : steps) {
    const std::string problem = rc::test::RunStep(window, step);
    if (!problem.empty()) {
      std::fprintf(stderr, "step \"%s\": %s\n", step.c_str(), problem.c_str());
      return 1;
    }
  }
  std::printf("ready\n");
  std::fflush(stdout);
  return app.exec();
}
