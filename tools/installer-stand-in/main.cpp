// Not the program: a stand-in that tools/check-windows-installer installs when
// it is given no real Windows program, and the program of the installers it
// makes of other versions. Like the program at start-up it takes the running
// mark, enters its data folder (win32/DataFolder.h: --data-folder, the current
// folder, or Documents, asking about an earlier release's folder) and makes
// UserData and TimerData there; then it
// stays, as the program's window does, until it is ended (two minutes at most).
// --version prints the version its version resource holds, as the program does.
#include <windows.h>

#include <shellapi.h>

#include <string>
#include <vector>

#include "win32/DataFolder.h"
#include "win32/RunningMark.h"
#include "win32/WideText.h"

namespace {

int PrintVersion() {
  wchar_t self[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::vector<char> info(GetFileVersionInfoSizeW(self, nullptr));
  wchar_t* version = nullptr;
  UINT length = 0;
  if (info.empty() || !GetFileVersionInfoW(self, 0, static_cast<DWORD>(info.size()), info.data()) ||
      !VerQueryValueW(info.data(), L"\\StringFileInfo\\040904B0\\ProductVersion", reinterpret_cast<void**>(&version),
                      &length)) {
    return 1;
  }
  std::string line = "Results Center ";
  for (const wchar_t* c = version; *c; ++c) line += static_cast<char>(*c);
  line += "\n";
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
  return 0;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  const std::wstring first = count > 1 ? arguments[1] : L"";
  const std::wstring folder = count == 3 && first == L"--data-folder" ? arguments[2] : L"";
  LocalFree(arguments);
  if (first == L"--version") return PrintVersion();
  rc::HoldRunningMark();
  std::string problem;
  const auto ask = [](const std::string& question) {
    return MessageBoxW(nullptr, rc::ToWide(question).c_str(), L"Results Center", MB_OKCANCEL) == IDOK;
  };
  if (!rc::EnterDataFolder(folder, ask, &problem)) return 1;
  for (const wchar_t* made : {L"UserData", L"TimerData"}) {
    if (!CreateDirectoryW(made, nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) return 1;
  }
  Sleep(120000);
  return 0;
}
