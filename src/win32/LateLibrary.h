// System libraries the program needs only now and then (the print spooler
// and the print dialog when the coach prints, the shell at the first start)
// are loaded on their first call, not at every start: under Wine they and
// what they bring in are a sixth of the program's memory. Only from the
// system folder, never from the data folder the program runs in.
#pragma once

#include <windows.h>

#include <string>

namespace rc {

// The function `name` of the system library `library`, or nullptr when it
// cannot be had. Function is the function's type: decltype(SomeFunctionW).
template <typename Function>
Function* LateFunction(const wchar_t* library, const char* name) {
  HMODULE module = GetModuleHandleW(library);
  if (!module) {
    std::wstring path(MAX_PATH, L'\0');
    const UINT length = GetSystemDirectoryW(path.data(), static_cast<UINT>(path.size()));
    if (length == 0 || length >= path.size()) return nullptr;
    path.resize(length);
    module = LoadLibraryW((path + L"\\" + library).c_str());
    if (!module) return nullptr;
  }
  // Through the generic function type, which the compiler lets any function type be cast from.
  return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

}  // namespace rc
