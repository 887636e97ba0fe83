// The Windows program: the window over the real machine, in its data folder
// (win32/DataFolder.h).
//   ResultsCenter.exe [--data-folder FOLDER] [--simulate-timer [FILE]] [--report-startup-ms] [--version]
#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/Form1.h"
#include "shell/ProgramOptions.h"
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

constexpr unsigned kOffered = rc::kTestScriptOptions | rc::kDataFolderOption;
const char* const kProgram = "ResultsCenter";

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
  // The C runtime has split the command line already (the program is built
  // for wide arguments); file names in the code page the program's use.
  std::vector<std::string> arguments;
  for (int i = 1; i < __argc; ++i) arguments.push_back(rc::FromWide(__wargv[i]));
  const std::optional<rc::ProgramOptions> options = rc::ParseProgramOptions(arguments, kOffered);
  if (!options || options->help) {
    Tell(rc::ProgramUsage(kProgram, kOffered), !options);
    return options ? 0 : 2;
  }
  if (options->version) {
    Tell("Results Center " RC_VERSION "\n", false);
    return 0;
  }
  rc::HoldRunningMark();
  rc::Win32Dialogs dialogs;
  std::string noFolder;
  if (!rc::EnterDataFolder(rc::ToWide(options->dataFolder),
                           [&dialogs](const std::string& question) { return dialogs.AskOkCancel(question); },
                           &noFolder)) {
    Tell(noFolder + "\n", true);
    return 1;
  }

  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);

  std::unique_ptr<rc::HidPlatform> hid;
  if (options->simulateTimer) {
    std::string error;
    hid = rc::MakeSimulatedTimerPlatform(options->timerImageFile, &error);
    if (!hid) {
      Tell((error.empty() ? "The simulated timer could not start." : error) + "\n", true);
      return 1;
    }
  } else {
    hid = rc::MakeSystemHidPlatform();
  }

  rc::ActionScript script;
  if (!options->testScript.empty() &&
      !script.Load(rc::ToWide(options->testScript), options->testLog.empty() ? L"actions.log"
                                                                             : rc::ToWide(options->testLog))) {
    Tell("The test script cannot be read.\n", true);
    return 1;
  }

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
    if (form.FolderInUse()) return 0;  // another copy works there: it said so and is in front now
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
