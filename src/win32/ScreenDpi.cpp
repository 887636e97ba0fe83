#include "win32/ScreenDpi.h"

namespace rc {
namespace {

template <typename Function>
Function FromUser32(const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

}  // namespace

int WindowDpi(HWND hwnd) {
  using GetDpiForWindowType = UINT(WINAPI*)(HWND);
  static const auto getDpiForWindow = FromUser32<GetDpiForWindowType>("GetDpiForWindow");
  if (getDpiForWindow && hwnd) {
    if (const UINT dpi = getDpiForWindow(hwnd)) return static_cast<int>(dpi);
  }
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}

void AdjustFrameForDpi(RECT& frame, DWORD style, int dpi) {
  using AdjustType = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
  static const auto adjustForDpi = FromUser32<AdjustType>("AdjustWindowRectExForDpi");
  if (!adjustForDpi || !adjustForDpi(&frame, style, FALSE, 0, static_cast<UINT>(dpi))) {
    AdjustWindowRectEx(&frame, style, FALSE, 0);
  }
}

ScreenArea WorkAreaOf(HWND hwnd) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  RECT area{0, 0, 0, 0};
  if (GetMonitorInfoW(MonitorFromWindow(hwnd, MONITOR_DEFAULTTOPRIMARY), &monitor)) {
    area = monitor.rcWork;
  } else {
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  }
  return {area.left, area.top, area.right - area.left, area.bottom - area.top};
}

}  // namespace rc
