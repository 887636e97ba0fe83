// The program's Windows-1252 names as the wide (UTF-16) strings of Windows'
// own calls, and back; for the Windows layers only.
#pragma once

#include <string>
#include <string_view>

#include "base/TextCodec.h"

namespace rc {

inline std::wstring Wide(std::string_view name) {
  std::u16string utf16 = Cp1252ToUtf16(name);
  return std::wstring(utf16.begin(), utf16.end());
}

// A character Windows-1252 cannot hold becomes "?".
inline std::string Narrow(std::wstring_view name) {
  return Utf16ToCp1252(std::u16string(name.begin(), name.end()));
}

}  // namespace rc
