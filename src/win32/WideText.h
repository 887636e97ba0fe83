// Text crosses between the program (Windows-1252 bytes) and the window system
// (UTF-16) only here.
#pragma once

#include <windows.h>

#include <string>

namespace rc {

// Between UTF-16 and the bytes of a code page (CP_UTF8 for UTF-8).
std::wstring Widen(const std::string& bytes, UINT codePage);
std::string Narrow(const std::wstring& text, UINT codePage);

std::wstring ToWide(const std::string& cp1252);
// A character that Windows-1252 cannot hold becomes "?".
std::string FromWide(const std::wstring& text);

// The text of a window: a caption, or what an edit field holds.
std::wstring WindowText(HWND window);

}  // namespace rc
