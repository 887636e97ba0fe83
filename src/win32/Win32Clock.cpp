#include "win32/Win32Clock.h"

#include <windows.h>

#include <thread>

namespace rc {

LocalDateTime Win32Clock::Now() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

void Win32Clock::Wait(std::chrono::milliseconds duration) { std::this_thread::sleep_for(duration); }

}  // namespace rc
