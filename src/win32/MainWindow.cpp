#include "win32/MainWindow.h"

#include <algorithm>

#include "win32/ProgramIcon.h"
#include "win32/Twips.h"
#include "win32/WideText.h"
#include "win32/Win32Dialogs.h"

namespace rc {
namespace {

constexpr const wchar_t* kClassName = L"ResultsCenterWindow";
constexpr UINT_PTR kTimer1 = 1;
constexpr int kFirstControlId = 100;
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW;
// Below this the captions no longer read.
constexpr double kSmallestScale = 0.4;

SIZE DesignSize(int dpi) {
  return {TwipsToPixels(kClientWidthTwips, dpi, 1.0), TwipsToPixels(kClientHeightTwips, dpi, 1.0)};
}

// A size the user gives the window that is not the form's shape leaves the
// rest of it empty, right or below.
double ScaleFor(int width, int height, int dpi) {
  const SIZE design = DesignSize(dpi);
  return std::min(static_cast<double>(width) / design.cx, static_cast<double>(height) / design.cy);
}

// What the title bar and borders add around a client area.
SIZE FrameSize() {
  RECT frame{0, 0, 0, 0};
  AdjustWindowRectEx(&frame, kStyle, FALSE, 0);
  return {frame.right - frame.left, frame.bottom - frame.top};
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
  HDC screen = GetDC(nullptr);
  dpi_ = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  hwnd_ = CreateWindowExW(0, kClassName, ToWide(kWindowTitle).c_str(), kStyle, CW_USEDEFAULT, CW_USEDEFAULT, 100, 100,
                          nullptr, nullptr, GetModuleHandleW(nullptr), this);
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
  interval_ = static_cast<UINT>(form_.Timer1Interval);
  SetTimer(hwnd_, kTimer1, interval_, nullptr);
  ShowWindow(hwnd_, show);
  UpdateWindow(hwnd_);
  // The window opens with the focus on the first stop.
  if (!tabOrder_.empty()) SetFocus(tabOrder_.front());
}

int MainWindow::Run() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (message.message == WM_KEYDOWN && message.wParam == VK_TAB &&
        MoveFocus(message.hwnd, GetKeyState(VK_SHIFT) < 0)) {
      continue;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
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

void MainWindow::OpenToFitScreen() {
  const SIZE design = DesignSize(dpi_);
  const SIZE frame = FrameSize();
  RECT area{0, 0, design.cx + frame.cx, design.cy + frame.cy};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  const int freeWidth = area.right - area.left - frame.cx, freeHeight = area.bottom - area.top - frame.cy;
  double scale = std::min({1.0, static_cast<double>(freeWidth) / design.cx,
                           static_cast<double>(freeHeight) / design.cy});
  scale = std::max(scale, kSmallestScale);
  // The size rounded down, so that it never asks for more than the screen has.
  const int width = static_cast<int>(design.cx * scale), height = static_cast<int>(design.cy * scale);
  const int outerWidth = width + frame.cx, outerHeight = height + frame.cy;
  SetWindowPos(hwnd_, nullptr, area.left + std::max<int>(0, (area.right - area.left - outerWidth) / 2),
               area.top + std::max<int>(0, (area.bottom - area.top - outerHeight) / 2), outerWidth, outerHeight,
               SWP_NOZORDER | SWP_NOACTIVATE);
  RECT client;
  GetClientRect(hwnd_, &client);
  ApplyScale(ScaleFor(client.right, client.bottom, dpi_));
}

void MainWindow::ApplyScale(double scale) {
  if (scale <= 0 || scale == scale_) return;
  scale_ = scale;
  for (const auto& control : controls_) control->Place(scale, dpi_);
  InvalidateRect(hwnd_, nullptr, TRUE);
}

void MainWindow::ConnectHandlers() {
  HWND enter = Control(form_.Command_Enter.Name())->Handle();
  for (const auto& control : controls_) {
    control->events = form_.EventsOf(control->Model());
    // Return in a box that presses Enter clicks the button, so it is seen pressed.
    control->SetEnterButton(enter);
  }
}

void MainWindow::SetTabOrder() {
  std::vector<ControlWindow*> stops;
  for (const auto& control : controls_) {
    if (control->Model().TabIndex() >= 0) stops.push_back(control.get());
  }
  std::stable_sort(stops.begin(), stops.end(), [](ControlWindow* a, ControlWindow* b) {
    return a->Model().TabIndex() < b->Model().TabIndex();
  });
  tabOrder_.clear();
  for (ControlWindow* stop : stops) tabOrder_.push_back(stop->FocusTarget());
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
  if (static_cast<UINT>(form_.Timer1Interval) != interval_ && form_.Timer1Interval > 0) {
    interval_ = static_cast<UINT>(form_.Timer1Interval);
    SetTimer(hwnd_, kTimer1, interval_, nullptr);
  }
  // A tick runs to its end before the next: a box it opens waits until then.
  if (!form_.Timer1Enabled || insideTick_) return;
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
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
      if (ControlWindow* control = ByWindow(reinterpret_cast<HWND>(lParam))) {
        if (HBRUSH brush = control->OnColour(reinterpret_cast<HDC>(wParam))) return reinterpret_cast<LRESULT>(brush);
      }
      break;
    case WM_VSCROLL:
      if (ControlWindow* control = ByWindow(reinterpret_cast<HWND>(lParam))) control->OnScroll(LOWORD(wParam));
      return 0;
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
      if (wParam != SIZE_MINIMIZED) ApplyScale(ScaleFor(LOWORD(lParam), HIWORD(lParam), dpi_));
      return 0;
    case WM_GETMINMAXINFO: {
      const SIZE design = DesignSize(dpi_);
      const SIZE frame = FrameSize();
      auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
      limits->ptMinTrackSize.x = static_cast<LONG>(design.cx * kSmallestScale) + frame.cx;
      limits->ptMinTrackSize.y = static_cast<LONG>(design.cy * kSmallestScale) + frame.cy;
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
      hwnd_ = nullptr;
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(hwnd_, message, wParam, lParam);
}

}  // namespace rc
