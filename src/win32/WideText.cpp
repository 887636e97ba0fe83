#include "win32/WideText.h"

#include "files/WideNames.h"

namespace rc {

std::wstring Widen(const std::string& bytes, UINT codePage) {
  if (bytes.empty()) return {};
  const int length = MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), wide.data(), length);
  return wide;
}

std::string Narrow(const std::wstring& text, UINT codePage) {
  if (text.empty()) return {};
  // Into Windows-1252 without best fit: "ā" must not quietly turn into "a" in a stored name.
  const DWORD flags = codePage == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
  const char* unknown = codePage == CP_UTF8 ? nullptr : "?";
  const int length = WideCharToMultiByte(codePage, flags, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                         unknown, nullptr);
  std::string bytes(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(codePage, flags, text.data(), static_cast<int>(text.size()), bytes.data(), length, unknown,
                      nullptr);
  return bytes;
}

// The same conversion as file names use, so a name typed in a box is the
// name the file gets.
std::wstring ToWide(const std::string& cp1252) { return Wide(cp1252); }

std::string FromWide(const std::wstring& text) { return Narrow(std::wstring_view(text)); }

std::wstring WindowText(HWND window) {
  const int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const int copied = GetWindowTextW(window, text.data(), length + 1);
  text.resize(static_cast<size_t>(copied));
  return text;
}

}  // namespace rc
