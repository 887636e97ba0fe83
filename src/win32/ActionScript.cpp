#include "win32/ActionScript.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "shell/ScreenBoxes.h"
#include "win32/MainWindow.h"
#include "win32/WideText.h"
#include "win32/Win32Dialogs.h"

namespace rc {
namespace {

constexpr UINT kStepMilliseconds = 50;
// A step that waits (for a box, a text, a signal) gives up after this.
constexpr auto kStepPatience = std::chrono::seconds(60);
constexpr int kBoxTextId = 0xFFFF;  // the text of a message box

ActionScript* running = nullptr;

std::wstring FromUtf8(const std::string& text) { return Widen(text, CP_UTF8); }

std::string ToUtf8(const std::wstring& text) { return Narrow(text, CP_UTF8); }

// The first word of text, and the rest after one blank.
std::pair<std::string, std::string> Split(const std::string& text) {
  const size_t blank = text.find(' ');
  if (blank == std::string::npos) return {text, {}};
  return {text.substr(0, blank), text.substr(blank + 1)};
}

bool FileExists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

BOOL CALLBACK NoteBox(HWND hwnd, LPARAM found) {
  wchar_t type[16] = {};
  GetClassNameW(hwnd, type, 16);
  if (IsWindowVisible(hwnd) && wcscmp(type, L"#32770") == 0 && WindowText(hwnd) == L"DE Zirod") {
    *reinterpret_cast<HWND*>(found) = hwnd;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

bool ActionScript::Load(const std::wstring& scriptPath, const std::wstring& logPath) {
  std::FILE* file = _wfopen(scriptPath.c_str(), L"rb");
  if (!file) return false;
  std::string text;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
  std::fclose(file);
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    steps_.push_back(line);
  }
  log_.open(std::filesystem::path(logPath), std::ios::binary | std::ios::trunc);
  const size_t slash = logPath.find_last_of(L"\\/");
  folder_ = slash == std::wstring::npos ? L"." : logPath.substr(0, slash);
  return log_.good();
}

void ActionScript::Start(MainWindow& window) {
  window_ = &window;
  running = this;
  stepStarted_ = std::chrono::steady_clock::now();
  SetTimer(nullptr, 0, kStepMilliseconds, &ActionScript::OnTimer);
}

void CALLBACK ActionScript::OnTimer(HWND, UINT, UINT_PTR, DWORD) {
  if (running) running->Step();
}

void ActionScript::Step() {
  if (busy_ || finished_ || !window_) return;
  busy_ = true;
  if (next_ >= steps_.size()) {
    finished_ = true;
    Log("done");
  } else if (Run(steps_[next_])) {
    Log("ok " + steps_[next_]);
    stepStarted_ = std::chrono::steady_clock::now();
    signalled_ = false;
    // The last step may end the program: the log says first that all ran.
    if (++next_ == steps_.size()) {
      finished_ = true;
      Log("done");
    }
  } else if (!finished_ && std::chrono::steady_clock::now() - stepStarted_ > kStepPatience) {
    Fail("timed out: " + steps_[next_]);
  }
  busy_ = false;
}

void ActionScript::Log(const std::string& line) {
  log_ << line << "\n";
  log_.flush();
}

void ActionScript::Fail(const std::string& why) {
  Log("FAIL " + why);
  finished_ = true;
  // The program ends with the failure's exit code, boxes and all.
  ExitProcess(3);
}

HWND ActionScript::FindBox() const {
  HWND found = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), NoteBox, reinterpret_cast<LPARAM>(&found));
  return found;
}

bool ActionScript::Run(const std::string& step) {
  const auto [verb, rest] = Split(step);
  const auto [name, argument] = Split(rest);
  auto control = [this, &name = name]() -> ControlWindow* {
    ControlWindow* found = window_->Control(name);
    if (!found) Fail("no control " + name);
    return found;
  };
  if (verb == "type") {
    ControlWindow* target = control();
    HWND field = target->FocusTarget();
    SetFocus(field);
    SendMessageW(field, EM_SETSEL, 0, -1);  // typed over what the field holds, as a coach selects and types
    for (wchar_t c : FromUtf8(argument)) SendMessageW(field, WM_CHAR, c, 1);
    return true;
  }
  if (verb == "click") {
    PostMessageW(control()->Handle(), BM_CLICK, 0, 0);
    return true;
  }
  if (verb == "choose") {
    HWND box = control()->Handle();
    const std::wstring entry = FromUtf8(argument);
    const LRESULT index = SendMessageW(box, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                       reinterpret_cast<LPARAM>(entry.c_str()));
    if (index == CB_ERR) Fail("no entry " + argument + " in " + name);
    SetFocus(control()->FocusTarget());
    // As the open list does when an entry is clicked: select it, then tell the window.
    SendMessageW(box, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    PostMessageW(GetParent(box), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(box), CBN_SELENDOK),
                 reinterpret_cast<LPARAM>(box));
    return true;
  }
  if (verb == "canvas-click") {
    Form1& form = window_->Form();
    const double line = std::stod(name);
    CanvasWindow* canvas = window_->Control(form.Picture1.Name())->Canvas();
    const POINT at = canvas->ToPixels(150, (line + 0.25) * form.Picture1.TextHeight("hi"));
    PostMessageW(canvas->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    PostMessageW(canvas->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    return true;
  }
  if (verb == "key") {
    HWND field = control()->FocusTarget();
    SetFocus(field);
    const WPARAM code = static_cast<WPARAM>(std::stoi(argument));
    PostMessageW(field, WM_KEYDOWN, code, 1);
    PostMessageW(field, WM_KEYUP, code, static_cast<LPARAM>(0xC0000001));
    return true;
  }
  if (verb == "await-box") return FindBox() != nullptr;
  if (verb == "box") {
    HWND box = FindBox();
    if (!box) return false;
    const std::string text = ToUtf8([box] {
      wchar_t buffer[1024] = {};
      GetDlgItemTextW(box, kBoxTextId, buffer, 1024);
      return std::wstring(buffer);
    }());
    Log("box " + text);
    // "*" before a text stands for anything the box says before it, after it for anything after.
    const bool ending = argument.rfind('*', 0) == 0;
    const bool beginning = !ending && !argument.empty() && argument.back() == '*';
    const bool matches =
        ending ? text.size() >= argument.size() - 1 &&
                     text.compare(text.size() - (argument.size() - 1), std::string::npos, argument, 1) == 0
        : beginning ? text.rfind(argument.substr(0, argument.size() - 1), 0) == 0
                    : text == argument;
    if (!matches) Fail("the box says \"" + text + "\", not \"" + argument + "\"");
    const int button = name == "Cancel" ? IDCANCEL : IDOK;
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, button)));
    return true;
  }
  if (verb == "list") {
    HWND box = FindBox();
    HWND list = box ? GetDlgItem(box, kChoiceListId) : nullptr;
    if (!list) return false;
    const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    LRESULT chosen = LB_ERR;
    for (LRESULT i = 0; i < count; ++i) {
      std::wstring entry(static_cast<size_t>(SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0)), L'\0');
      SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(entry.data()));
      const std::string text = ToUtf8(entry);
      Log("list-entry " + text);
      if (chosen == LB_ERR && (argument == "*" || text.rfind(argument, 0) == 0)) chosen = i;
    }
    if (chosen == LB_ERR) Fail("no entry beginning \"" + argument + "\" in the list");
    SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(chosen), 0);
    const int button = name == "Cancel" ? IDCANCEL : IDOK;
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, button)));
    return true;
  }
  if (verb == "expect") {
    return FromWide(WindowText(control()->Handle())) == FromWide(FromUtf8(argument));
  }
  if (verb == "pause") {
    if (!signalled_) {
      // Once: the runner takes the file away when it has seen it.
      std::FILE* file = _wfopen((folder_ + L"\\" + FromUtf8(name) + L".ready").c_str(), L"wb");
      if (file) std::fclose(file);
      signalled_ = true;
    }
    return FileExists(folder_ + L"\\" + FromUtf8(name) + L".go");
  }
  if (verb == "boxes") {
    const double twipsPerPixel = static_cast<double>(kTwipsPerInch) / (window_->Dpi() * window_->Scale());
    for (rc::Control* model : window_->Form().AllControls()) {
      RECT box;
      GetWindowRect(window_->Control(model->Name())->Handle(), &box);
      MapWindowPoints(HWND_DESKTOP, window_->Handle(), reinterpret_cast<POINT*>(&box), 2);
      char line[160];
      std::snprintf(line, sizeof line, "box %s %ld %ld %ld %ld", model->Name().c_str(),
                    std::lround(box.left * twipsPerPixel), std::lround(box.top * twipsPerPixel),
                    std::lround((box.right - box.left) * twipsPerPixel),
                    std::lround((box.bottom - box.top) * twipsPerPixel));
      Log(line);
    }
    return true;
  }
  if (verb == "exit") {
    PostMessageW(window_->Control(window_->Form().Exit.Name())->Handle(), BM_CLICK, 0, 0);
    return true;
  }
  if (verb == "keys" || verb == "wheel" || verb == "wheel-lines" || verb == "dpi" || verb == "size") {
    return RunInput(verb, name, argument);
  }
  if (verb.rfind("expect-", 0) == 0) return RunCheck(verb, name, argument);
  if (verb == "captions") {
    CheckCaptions();
    return true;
  }
  if (verb == "report") {
    Report(name);
    return true;
  }
  Fail("unknown step " + step);
  return false;
}

}  // namespace rc
