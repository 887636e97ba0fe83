// The window test's steps that act through the system's own input: keys and
// the wheel go where the system sends them, as a user's do.
#include <cmath>
#include <map>

#include "shell/ScreenBoxes.h"
#include "win32/ActionScript.h"
#include "win32/MainWindow.h"
#include "win32/ScreenDpi.h"
#include "win32/WideText.h"

namespace rc {
namespace {

const std::map<std::wstring, WORD> kKeys = {
    {L"Return", VK_RETURN}, {L"Tab", VK_TAB},        {L"Down", VK_DOWN},     {L"Up", VK_UP},
    {L"F4", VK_F4},         {L"PageDown", VK_NEXT},  {L"PageUp", VK_PRIOR},  {L"Escape", VK_ESCAPE},
    {L"Home", VK_HOME},     {L"End", VK_END},        {L"Space", VK_SPACE},
};

bool Extended(WORD key) {
  switch (key) {
    case VK_DOWN: case VK_UP: case VK_NEXT: case VK_PRIOR: case VK_HOME: case VK_END: return true;
    default: return false;
  }
}

void AddKey(std::vector<INPUT>& inputs, WORD key, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (Extended(key) ? KEYEVENTF_EXTENDEDKEY : 0);
  inputs.push_back(input);
}

void AddCharacter(std::vector<INPUT>& inputs, wchar_t character) {
  for (const bool up : {false, true}) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wScan = character;
    input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
    inputs.push_back(input);
  }
}

// "{Shift+Tab*3}": the key, its modifier and how often; false for a name not known.
bool AddNamedKey(std::vector<INPUT>& inputs, std::wstring name) {
  int times = 1;
  if (const size_t star = name.find(L'*'); star != std::wstring::npos) {
    times = std::stoi(name.substr(star + 1));
    name.resize(star);
  }
  WORD modifier = 0;
  for (const auto& [prefix, key] : {std::pair<std::wstring, WORD>{L"Shift+", VK_SHIFT}, {L"Alt+", VK_MENU}}) {
    if (name.rfind(prefix, 0) == 0) {
      modifier = key;
      name.erase(0, prefix.size());
    }
  }
  const auto found = kKeys.find(name);
  if (found == kKeys.end()) return false;
  for (int i = 0; i < times; ++i) {
    if (modifier) AddKey(inputs, modifier, false);
    AddKey(inputs, found->second, false);
    AddKey(inputs, found->second, true);
    if (modifier) AddKey(inputs, modifier, true);
  }
  return true;
}

}  // namespace

bool ActionScript::RunInput(const std::string& verb, const std::string& name, const std::string& argument) {
  if (verb == "keys") {
    const std::wstring text = Widen(argument.empty() ? name : name + " " + argument, CP_UTF8);
    std::vector<INPUT> inputs;
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] != L'{') {
        AddCharacter(inputs, text[i]);
        continue;
      }
      const size_t end = text.find(L'}', i);
      if (end == std::wstring::npos || !AddNamedKey(inputs, text.substr(i + 1, end - i - 1))) {
        Fail("no key " + Narrow(text.substr(i), CP_UTF8));
      }
      i = end;
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    return true;
  }
  if (verb == "wheel") {
    ControlWindow* control = window_->Control(name);
    if (!control) Fail("no control " + name);
    RECT box;
    GetWindowRect(control->Handle(), &box);
    SetCursorPos((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = MOUSEEVENTF_WHEEL;
    input.mi.mouseData = static_cast<DWORD>(-std::stoi(argument) * WHEEL_DELTA);
    SendInput(1, &input, sizeof input);
    return true;
  }
  if (verb == "wheel-lines") {
    SystemParametersInfoW(SPI_SETWHEELSCROLLLINES, static_cast<UINT>(std::stoi(name)), nullptr, 0);
    return true;
  }
  if (verb == "size") {
    // The window's inside made that share of the form's design size, as the user's drag does.
    const double share = std::stoi(name) / 100.0;
    const int dpi = window_->Dpi();
    RECT outer{0, 0, TwipsToPixels(kClientWidthTwips, dpi, share), TwipsToPixels(kClientHeightTwips, dpi, share)};
    AdjustFrameForDpi(outer, static_cast<DWORD>(GetWindowLongW(window_->Handle(), GWL_STYLE)), dpi);
    SetWindowPos(window_->Handle(), nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
  }
  if (verb == "dpi") {
    const int dpi = std::stoi(name);
    RECT now;
    GetWindowRect(window_->Handle(), &now);
    const int before = window_->Dpi();
    RECT suggested{now.left, now.top, now.left + MulDiv(now.right - now.left, dpi, before),
                   now.top + MulDiv(now.bottom - now.top, dpi, before)};
    SendMessageW(window_->Handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    return true;
  }
  return false;
}

}  // namespace rc
