#include "shell/ProgramOptions.h"

#include <charconv>

namespace rc {
namespace {

constexpr int kDefaultPerformanceSeconds = 10;

bool IsOption(const std::string& argument) { return argument.rfind("--", 0) == 0; }

}  // namespace

bool IsHelpOption(const std::string& argument) { return argument == "--help" || argument == "-h" || argument == "/?"; }

std::optional<ProgramOptions> ParseProgramOptions(const std::vector<std::string>& arguments, unsigned offered) {
  ProgramOptions options;
  // The value after an option, when the next argument is not an option itself.
  const auto value = [&arguments](size_t& i) -> std::optional<std::string> {
    if (i + 1 < arguments.size() && !IsOption(arguments[i + 1])) return arguments[++i];
    return std::nullopt;
  };
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (IsHelpOption(argument)) {
      options.help = true;
    } else if (argument == "--version") {
      options.version = true;
    } else if (argument == "--data-folder" && (offered & kDataFolderOption)) {
      const auto folder = value(i);
      if (!folder || folder->empty()) return std::nullopt;
      options.dataFolder = *folder;
    } else if (argument == "--simulate-timer") {
      options.simulateTimer = true;
      options.timerImageFile = value(i);
    } else if (argument == "--report-startup-ms") {
      options.reportStartup = true;
    } else if (argument == "--report-performance" && (offered & kPerformanceOption)) {
      options.reportPerformanceSeconds = kDefaultPerformanceSeconds;
      if (const auto seconds = value(i)) {
        int number = 0;
        const auto [end, error] = std::from_chars(seconds->data(), seconds->data() + seconds->size(), number);
        if (error != std::errc() || end != seconds->data() + seconds->size() || number < 1) return std::nullopt;
        options.reportPerformanceSeconds = number;
      }
    } else if ((argument == "--test-script" || argument == "--test-log") && (offered & kTestScriptOptions)) {
      const auto path = value(i);
      if (!path) return std::nullopt;
      (argument == "--test-script" ? options.testScript : options.testLog) = *path;
    } else {
      return std::nullopt;
    }
  }
  return options;
}

std::string ProgramUsage(const std::string& program, unsigned offered) {
  const bool performance = (offered & kPerformanceOption) != 0;
  const bool dataFolder = (offered & kDataFolderOption) != 0;
  std::string usage = "usage: " + program + (dataFolder ? " [--data-folder FOLDER]" : "") +
                      " [--simulate-timer [FILE]] [--report-startup-ms]";
  if (performance) usage += " [--report-performance [SECONDS]]";
  usage += " [--version]\n";
  if (dataFolder) {
    usage +=
        "  --data-folder FOLDER     keep the program's files in FOLDER (made when missing; %VARIABLES% in it\n"
        "                           are expanded), as the Start-menu entry does\n";
  }
  usage +=
      "  --simulate-timer [FILE]  a timer in software instead of the USB timer; FILE holds the bytes\n"
      "                           it uploads (a built-in sample without it)\n"
      "  --report-startup-ms      print the start-up time once the window is shown, then quit\n";
  if (performance) {
    usage +=
        "  --report-performance [SECONDS]  measure the window while the timer is idle (10 s without\n"
        "                           SECONDS), then one Get Memory; print the figures, then quit\n";
  }
  usage += "  --version                print the program's name and version, then quit\n";
  if (dataFolder) {
    usage +=
        "Without it the program folder (UserData, TimerData, TamselInit.txt) is the current folder; started\n"
        "in its own install folder, or in one it cannot write, the program uses Documents\\Results Center.\n";
  } else {
    usage += "The program folder (UserData, TimerData, TamselInit.txt) is the current folder.\n";
  }
  return usage;
}

}  // namespace rc
