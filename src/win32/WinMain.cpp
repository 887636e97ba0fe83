// The Windows program: the window over the real machine, in its data folder
// (win32/DataFolder.h).
//   ResultsCenter.exe [--data-folder FOLDER] [--simulate-timer [FILE]] [--report-startup-ms] [--version]
#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/Form1.h"
#include "timerlink/SimulatedTimer.h"
#include "win32/ActionScript.h"
#include "win32/CanvasFont.h"
#include "win32/DataFolder.h"
#include "win32/GdiPrinter.h"
#include "win32/MainWindow.h"
#include "win32/PrintTarget.h"
#include "win32/RunningMark.h"
#include "timerlink/devices/SystemHid.h"
#include "win32/WideText.h"
#include "win32/Win32Clock.h"
#include "win32/Win32Dialogs.h"

namespace {

constexpr const char* kUsage =
    "usage: ResultsCenter [--data-folder FOLDER] [--simulate-timer [FILE]] [--report-startup-ms] [--version]\n"
    "  --data-folder FOLDER     keep the program's files in FOLDER (made when missing; %VARIABLES% in it\n"
    "                           are expanded), as the Start-menu entry does\n"
    "  --simulate-timer [FILE]  a timer in software instead of the USB timer; FILE holds the bytes\n"
    "                           it uploads (a built-in sample without it)\n"
    "  --report-startup-ms      print the start-up time once the window is shown, then quit\n"
    "  --version                print the program's name and version, then quit\n"
    "Without it the program folder (UserData, TimerData, TamselInit.txt) is the current folder; started\n"
    "in its own install folder, or in one it cannot write, the program uses Documents\\Results Center.\n";

struct Options {
  bool help = false;
  bool version = false;
  std::wstring dataFolder;
  bool simulate = false;
  std::optional<std::string> imageFile;
  bool reportStartup = false;
  std::wstring testScript, testLog;  // the window test's
};

std::optional<Options> ParseOptions(const std::vector<std::wstring>& arguments) {
  Options options;
  const auto value = [&](size_t& i) -> std::optional<std::wstring> {
    if (i + 1 < arguments.size() && arguments[i + 1].rfind(L"--", 0) != 0) return arguments[++i];
    return std::nullopt;
  };
  for (size_t i = 1; i < arguments.size(); ++i) {
    const std::wstring& argument = arguments[i];
    if (argument == L"--help" || argument == L"-h" || argument == L"/?") {
      options.help = true;
    } else if (argument == L"--version") {
      options.version = true;
    } else if (argument == L"--data-folder") {
      auto folder = value(i);
      if (!folder || folder->empty()) return std::nullopt;
      options.dataFolder = *folder;
    } else if (argument == L"--simulate-timer") {
      options.simulate = true;
      if (auto file = value(i)) options.imageFile = rc::FromWide(*file);
    } else if (argument == L"--report-startup-ms") {
      options.reportStartup = true;
    } else if (argument == L"--test-script" || argument == L"--test-log") {
      auto path = value(i);
      if (!path) return std::nullopt;
      (argument == L"--test-script" ? options.testScript : options.testLog) = *path;
    } else {
      return std::nullopt;
    }
  }
  return options;
}

// A program whose output goes somewhere (a file, a pipe, a console it was
// started from) writes there; one started from the desktop says it in a box.
void Tell(const std::string& text, bool failure) {
  HANDLE out = GetStdHandle(failure ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
  if ((!out || out == INVALID_HANDLE_VALUE) && AttachConsole(ATTACH_PARENT_PROCESS)) {
    out = CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  }
  DWORD written = 0;
  if (out && out != INVALID_HANDLE_VALUE &&
      WriteFile(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) && written == text.size()) {
    return;
  }
  MessageBoxW(nullptr, rc::ToWide(text).c_str(), L"Results Center", MB_OK | (failure ? MB_ICONERROR : 0));
}

double MillisecondsSinceProcessStart() {
  FILETIME created, exited, kernel, user, now;
  GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
  GetSystemTimeAsFileTime(&now);
  const auto ticks = [](const FILETIME& t) {
    return (static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
  };
  return static_cast<double>(ticks(now) - ticks(created)) / 10000.0;  // 100 ns ticks
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show) {
  int count = 0;
  wchar_t** raw = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::wstring> arguments(raw, raw + count);
  LocalFree(raw);
  const std::optional<Options> options = ParseOptions(arguments);
  if (!options || options->help) {
    Tell(kUsage, !options);
    return options ? 0 : 2;
  }
  if (options->version) {
    Tell("Results Center " RC_VERSION "\n", false);
    return 0;
  }
  rc::HoldRunningMark();
  std::string noFolder;
  if (!rc::EnterDataFolder(options->dataFolder, &noFolder)) {
    Tell(noFolder + "\n", true);
    return 1;
  }

  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);

  std::unique_ptr<rc::HidPlatform> hid;
  if (options->simulate) {
    std::string error;
    hid = rc::MakeSimulatedTimerPlatform(options->imageFile, &error);
    if (!hid) {
      Tell((error.empty() ? "The simulated timer could not start." : error) + "\n", true);
      return 1;
    }
  } else {
    hid = rc::MakeSystemHidPlatform();
  }

  rc::ActionScript script;
  if (!options->testScript.empty() &&
      !script.Load(options->testScript, options->testLog.empty() ? L"actions.log" : options->testLog)) {
    Tell("The test script cannot be read.\n", true);
    return 1;
  }

  rc::Win32Dialogs dialogs;
  rc::Win32Clock clock;
  rc::GdiCanvasMetrics metrics;
  rc::DefaultPrinterTarget paper;
  rc::GdiPrinter printer(paper);
  // The program folder is the current folder, as the file system names it.
  rc::Form1 form(rc::FormPlatform{dialogs, clock, metrics, printer, *hid, "", [] { PostQuitMessage(0); }, true});
  int exitCode = 0;
  {
    rc::MainWindow window(form, dialogs);
    window.Load(show);
    if (options->reportStartup) {
      UpdateWindow(window.Handle());
      std::printf("startup_ms %.1f\n", MillisecondsSinceProcessStart());
      std::fflush(stdout);
      return 0;
    }
    if (!options->testScript.empty()) script.Start(window);
    exitCode = window.Run();
  }
  return exitCode;
}
