#include "win32/MainWindow.h"

#include <windowsx.h>

#include <algorithm>

#include "shell/ScreenBoxes.h"
#include "shell/TabOrder.h"
#include "views/WindowFit.h"
#include "win32/DataFolder.h"
#include "win32/ProgramIcon.h"
#include "win32/ScreenDpi.h"
#include "win32/WideText.h"
#include "win32/Win32Dialogs.h"

namespace rc {
namespace {

constexpr const wchar_t* kClassName = L"ResultsCenterWindow";
constexpr UINT_PTR kTimer1 = 1;
constexpr int kFirstControlId = 100;
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW;

Extent DesignSize(int dpi) {
  return {TwipsToPixels(kClientWidthTwips, dpi, 1.0), TwipsToPixels(kClientHeightTwips, dpi, 1.0)};
}

// What the title bar and borders add around a client area at dpi.
Extent FrameSize(int dpi) {
  RECT frame{0, 0, 0, 0};
  AdjustFrameForDpi(frame, kStyle, dpi);
  return {frame.right - frame.left, frame.bottom - frame.top};
}

bool IsButton(HWND hwnd) {
  wchar_t type[16] = {};
  GetClassNameW(hwnd, type, 16);
  return _wcsicmp(type, L"Button") == 0;
}

// Names the data folder on the window of the copy working in it, so that a
// second copy started there finds that window, and not another copy's.
constexpr const wchar_t* kDataFolderProperty = L"ResultsCenter.DataFolder";

// The current folder (the data folder) by its identity on its volume, never 0.
HANDLE DataFolderTag() {
  BY_HANDLE_FILE_INFORMATION info{};
  if (!FolderIdentity(L".", &info)) return nullptr;
  const uintptr_t tag = (info.dwVolumeSerialNumber * 2654435761u) ^ info.nFileIndexLow ^ (info.nFileIndexHigh << 7);
  return reinterpret_cast<HANDLE>(tag == 0 ? 1 : tag);
}

struct CopySearch {
  HWND own;
  HANDLE tag;
  HWND found;
};

BOOL CALLBACK FindCopyOnFolder(HWND hwnd, LPARAM parameter) {
  auto& search = *reinterpret_cast<CopySearch*>(parameter);
  wchar_t type[64] = {};
  GetClassNameW(hwnd, type, 64);
  if (hwnd == search.own || wcscmp(type, kClassName) != 0 || GetPropW(hwnd, kDataFolderProperty) != search.tag) {
    return TRUE;
  }
  search.found = hwnd;
  return FALSE;
}

// Brings the window of the copy of the program working in this data folder
// to the front (restored, when it lies minimised).
void BringOtherCopyForward(HWND own) {
  CopySearch search{own, DataFolderTag(), nullptr};
  if (!search.tag) return;
  EnumWindows(&FindCopyOnFolder, reinterpret_cast<LPARAM>(&search));
  if (!search.found) return;
  if (IsIconic(search.found)) ShowWindow(search.found, SW_RESTORE);
  SetForegroundWindow(search.found);
}

}  // namespace

MainWindow::MainWindow(Form1& form, Win32Dialogs& dialogs) : form_(form), dialogs_(dialogs) {
  static const bool registered = [] {
    WNDCLASSW type{};
    type.lpfnWndProc = &MainWindow::Procedure;
    type.hInstance = GetModuleHandleW(nullptr);
    type.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // the arrow
    type.hIcon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(RC_PROGRAM_ICON));
    if (!type.hIcon) type.hIcon = LoadIconW(nullptr, MAKEINTRESOURCEW(32512));  // a test program has none of its own
    type.hbrBackground = CreateSolidBrush(RGB(WindowBackground.r, WindowBackground.g, WindowBackground.b));
    type.lpszClassName = kClassName;
    return RegisterClassW(&type) != 0;
  }();
  (void)registered;
  hwnd_ = CreateWindowExW(0, kClassName, ToWide(kWindowTitle).c_str(), kStyle, CW_USEDEFAULT, CW_USEDEFAULT, 100, 100,
                          nullptr, nullptr, GetModuleHandleW(nullptr), this);
  dpi_ = WindowDpi(hwnd_);
  dialogs_.SetOwner(hwnd_);
  int id = kFirstControlId;
  for (rc::Control* control : form_.AllControls()) {
    controls_.push_back(std::make_unique<ControlWindow>(*control, hwnd_, id++));
  }
  ConnectHandlers();
  SetTabOrder();
  OpenToFitScreen();
}

MainWindow::~MainWindow() {
  if (hwnd_) KillTimer(hwnd_, kTimer1);
  dialogs_.SetOwner(nullptr);
  if (hwnd_ && IsWindow(hwnd_)) DestroyWindow(hwnd_);
  controls_.clear();  // the windows no longer follow the models
  form_.Form_Terminate();
}

void MainWindow::Load(int show) {
  form_.Form_Load();
  if (form_.FolderInUse()) {  // said so; the program ends without showing this window
    BringOtherCopyForward(hwnd_);
    return;
  }
  SetPropW(hwnd_, kDataFolderProperty, DataFolderTag());
  interval_ = static_cast<UINT>(form_.TickInterval());
  SetTimer(hwnd_, kTimer1, interval_, nullptr);
  ShowWindow(hwnd_, show);
  UpdateWindow(hwnd_);
  // The window opens with the focus on the first stop.
  if (!tabOrder_.empty()) SetFocus(tabOrder_.front());
}

int MainWindow::Run() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (Intercept(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

bool MainWindow::Intercept(const MSG& message) {
  if (message.message == WM_KEYDOWN && message.wParam == VK_TAB) {
    return MoveFocus(message.hwnd, GetKeyState(VK_SHIFT) < 0);
  }
  // Return on a button presses it, as the space bar does (a key held down
  // presses it once).
  if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN && (message.lParam & (1 << 30)) == 0 &&
      ShiftState() == 0 && IsChild(hwnd_, message.hwnd) && IsButton(message.hwnd) && ByWindow(message.hwnd)) {
    SendMessageW(message.hwnd, BM_CLICK, 0, 0);
    return true;
  }
  if (message.message == WM_MOUSEWHEEL) {
    return Wheel({GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)}, GET_WHEEL_DELTA_WPARAM(message.wParam));
  }
  return false;
}

ControlWindow* MainWindow::Control(const std::string& name) {
  for (const auto& control : controls_) {
    if (control->Model().Name() == name) return control.get();
  }
  return nullptr;
}

ControlWindow* MainWindow::ById(int id) {
  const int index = id - kFirstControlId;
  if (index < 0 || index >= static_cast<int>(controls_.size())) return nullptr;
  return controls_[static_cast<size_t>(index)].get();
}

ControlWindow* MainWindow::ByWindow(HWND hwnd) {
  // A list box's edit field speaks for its box.
  for (HWND window : {hwnd, GetParent(hwnd)}) {
    for (const auto& control : controls_) {
      if (control->Handle() == window) return control.get();
    }
  }
  return nullptr;
}

ControlWindow* MainWindow::OfKind(ControlKind kind) {
  for (const auto& control : controls_) {
    if (control->Model().Kind() == kind) return control.get();
  }
  return nullptr;
}

bool MainWindow::Wheel(POINT screen, int delta) {
  ControlWindow* bar = OfKind(ControlKind::ScrollBar);
  ControlWindow* canvas = OfKind(ControlKind::Picture);
  if (!bar || !canvas) return false;
  HWND under = WindowFromPoint(screen);
  if (under != bar->Handle() && under != canvas->Handle()) return false;
  UINT lines = 3;
  SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
  auto& model = static_cast<ScrollBar&>(bar->Model());
  // WHEEL_PAGESCROLL, a page a notch, comes through as -1.
  const int rows = wheel_.Rows(delta, static_cast<int>(lines), model.LargeChange());
  const int value = ScrolledValue(model.Value(), rows, model.Min(), model.Max());
  if (value != model.Value()) model.SetValue(value);
  return true;
}

void MainWindow::OpenToFitScreen() {
  const WindowPlacement placement = FitWindowToScreen(DesignSize(dpi_), FrameSize(dpi_), WorkAreaOf(hwnd_));
  const Extent frame = FrameSize(dpi_);
  SetWindowPos(hwnd_, nullptr, placement.left, placement.top, placement.client.width + frame.width,
               placement.client.height + frame.height, SWP_NOZORDER | SWP_NOACTIVATE);
  RECT client;
  GetClientRect(hwnd_, &client);
  ApplyScale(FormScaleFor({client.right, client.bottom}, DesignSize(dpi_)));
}

void MainWindow::ApplyScale(double scale, bool force) {
  if (scale <= 0 || (scale == scale_ && !force)) return;
  scale_ = scale;
  for (const auto& control : controls_) control->Place(scale, dpi_);
  InvalidateRect(hwnd_, nullptr, TRUE);
}

void MainWindow::ConnectHandlers() {
  for (const auto& control : controls_) control->events = form_.EventsOf(control->Model());
}

void MainWindow::SetTabOrder() {
  tabOrder_.clear();
  for (rc::Control* stop : TabOrder(form_.AllControls())) tabOrder_.push_back(Control(stop->Name())->FocusTarget());
}

bool MainWindow::MoveFocus(HWND from, bool backwards) {
  const auto found = std::find(tabOrder_.begin(), tabOrder_.end(), from);
  if (found == tabOrder_.end()) return false;
  const auto count = static_cast<std::ptrdiff_t>(tabOrder_.size());
  const std::ptrdiff_t here = found - tabOrder_.begin();
  HWND next = tabOrder_[static_cast<size_t>((here + (backwards ? count - 1 : 1)) % count)];
  SetFocus(next);
  // A box reached with Tab has its text selected, ready to be typed over.
  wchar_t type[16] = {};
  GetClassNameW(next, type, 16);
  if (_wcsicmp(type, L"Edit") == 0) SendMessageW(next, EM_SETSEL, 0, -1);
  return true;
}

void MainWindow::Tick() {
  if (static_cast<UINT>(form_.TickInterval()) != interval_ && form_.TickInterval() > 0) {
    interval_ = static_cast<UINT>(form_.TickInterval());
    SetTimer(hwnd_, kTimer1, interval_, nullptr);
  }
  // A tick runs to its end before the next: a box it opens waits until then.
  if (!form_.TickEnabled() || insideTick_) return;
  insideTick_ = true;
  form_.Timer1_Timer();
  insideTick_ = false;
}

LRESULT CALLBACK MainWindow::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!self || !self->hwnd_) return DefWindowProcW(hwnd, message, wParam, lParam);
  return self->Handle(message, wParam, lParam);
}

LRESULT MainWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (ControlWindow* control = ById(LOWORD(wParam)); control && lParam) control->OnCommand(HIWORD(wParam));
      return 0;
    case WM_DRAWITEM:
      if (ControlWindow* control = ById(static_cast<int>(wParam))) {
        control->OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
      }
      break;
    case WM_VSCROLL:
      if (ControlWindow* control = ByWindow(reinterpret_cast<HWND>(lParam))) control->OnScroll(LOWORD(wParam));
      return 0;
    case WM_MOUSEWHEEL:
      // A turn the loop did not see first (one a control passed up).
      if (Wheel({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, GET_WHEEL_DELTA_WPARAM(wParam))) return 0;
      break;
    case WM_TIMER:
      if (wParam == kTimer1) Tick();
      return 0;
    case kShowQueuedMessage:
      dialogs_.ShowQueued();
      return 0;
    case kListChosen:
      if (ControlWindow* control = ById(static_cast<int>(wParam))) control->ChooseListEntry();
      return 0;
    case WM_SIZE:
      if (wParam != SIZE_MINIMIZED) ApplyScale(FormScaleFor({LOWORD(lParam), HIWORD(lParam)}, DesignSize(dpi_)));
      return 0;
    case WM_DPICHANGED: {
      // Moved to a screen of another resolution: the window takes the size
      // Windows suggests, which keeps it as large to the eye, and everything
      // in it is drawn anew at the new resolution.
      dpi_ = HIWORD(wParam);
      const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
      SetWindowPos(hwnd_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                   suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
      RECT client;
      GetClientRect(hwnd_, &client);
      ApplyScale(FormScaleFor({client.right, client.bottom}, DesignSize(dpi_)), true);
      return 0;
    }
    case WM_GETMINMAXINFO: {
      const Extent smallest = SmallestClient(DesignSize(dpi_));
      const Extent frame = FrameSize(dpi_);
      auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
      limits->ptMinTrackSize.x = smallest.width + frame.width;
      limits->ptMinTrackSize.y = smallest.height + frame.height;
      return 0;
    }
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus && IsChild(hwnd_, focus)) lastFocus_ = focus;
      } else if (lastFocus_ && IsWindow(lastFocus_)) {
        // The focus comes back where the user left it, without a focus event.
        ControlWindow::activationFocus = true;
        SetFocus(lastFocus_);
        ControlWindow::activationFocus = false;
        return 0;
      }
      break;
    case WM_CLOSE:
      KillTimer(hwnd_, kTimer1);  // an unloaded form's timer runs no more
      form_.Form_Unload();
      DestroyWindow(hwnd_);
      return 0;
    case WM_DESTROY:
      RemovePropW(hwnd_, kDataFolderProperty);
      hwnd_ = nullptr;
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(hwnd_, message, wParam, lParam);
}

}  // namespace rc
