// The screen the window is on, as a program that declares itself aware of
// each screen's own resolution sees it. Windows 7 knows one resolution for
// all screens; the calls that know more (Windows 10) are used where they exist.
#pragma once

#include <windows.h>

#include "views/WindowFit.h"

#ifndef WM_DPICHANGED
#define WM_DPICHANGED 0x02E0
#endif

namespace rc {

// The dots per inch of the screen hwnd is on.
int WindowDpi(HWND hwnd);
// frame, a client area, grown by the title bar and borders of a window of
// style at dpi.
void AdjustFrameForDpi(RECT& frame, DWORD style, int dpi);
// The free area (without the taskbar) of the screen hwnd is on.
ScreenArea WorkAreaOf(HWND hwnd);

}  // namespace rc
