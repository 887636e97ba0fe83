// The window test's steps that look at what the window shows: the focus, the
// scroll bar, the canvas's lines, and each caption's ink against its box.
#include <windows.h>

#include <psapi.h>

#include <cmath>
#include <cstdio>
#include <variant>

#include "win32/ActionScript.h"
#include "win32/ControlLook.h"
#include "win32/MainWindow.h"
#include "win32/WideText.h"

namespace rc {
namespace {

struct Ink {
  int left, top, right, bottom;  // the ink's bounds, right and bottom exclusive; left > right for none
};

// Draws control's caption alone onto white, with `margin` pixels around its
// box, and finds where its ink lies relative to the box's top-left corner.
Ink CaptionInk(ControlWindow& control, int width, int height, int margin) {
  const int fullWidth = width + 2 * margin, fullHeight = height + 2 * margin;
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof format.bmiHeader;
  format.bmiHeader.biWidth = fullWidth;
  format.bmiHeader.biHeight = -fullHeight;  // top-down rows
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateDIBSection(dc, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(dc, bitmap);
  const RECT all{0, 0, fullWidth, fullHeight};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SetTextColor(dc, RGB(0, 0, 0));
  control.DrawCaptionIn(dc, {margin, margin, margin + width, margin + height});
  GdiFlush();
  Ink ink{fullWidth, fullHeight, -1, -1};
  const auto* pixels = static_cast<const DWORD*>(bits);
  for (int y = 0; y < fullHeight; ++y) {
    for (int x = 0; x < fullWidth; ++x) {
      // Smoothed edges count where they are darker than a light grey.
      const DWORD pixel = pixels[y * fullWidth + x];
      const int light = static_cast<int>((pixel & 0xFF) + ((pixel >> 8) & 0xFF) + ((pixel >> 16) & 0xFF)) / 3;
      if (light >= 192) continue;
      ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), std::max(ink.bottom, y + 1)};
    }
  }
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return {ink.left - margin, ink.top - margin, ink.right - margin, ink.bottom - margin};
}

}  // namespace

bool ActionScript::RunCheck(const std::string& verb, const std::string& name, const std::string& argument) {
  if (verb == "expect-scroll") {
    ControlWindow* bar = window_->Control("VScroll1");
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(bar->Handle(), SB_CTL, &info);
    const std::string shown = std::to_string(info.nPos) + " " + std::to_string(info.nPage);
    if (shown != name + " " + argument) return false;
    Log("scroll " + shown + " of " + std::to_string(info.nMin) + ".." + std::to_string(info.nMax));
    return true;
  }
  if (verb == "expect-line") {
    const int line = std::stoi(name);
    const std::string text = FromWide(Widen(argument, CP_UTF8));  // as the canvas holds it
    const PictureBox& picture = window_->Control("Picture1")->Canvas()->Picture();
    const double height = picture.TextHeight("hi");
    for (const CanvasItem& item : picture.Items()) {
      const auto* drawn = std::get_if<CanvasText>(&item);
      if (drawn && std::lround(drawn->y / height) == line && drawn->x == 0 && drawn->text.rfind(text, 0) == 0) {
        return true;
      }
    }
    return false;
  }
  ControlWindow* control = window_->Control(name);
  if (!control) Fail("no control " + name);
  if (verb == "expect-focus") {
    HWND focus = GetFocus();
    return focus && (focus == control->Handle() || IsChild(control->Handle(), focus));
  }
  if (verb == "expect-dropped") return control->ListOpen();
  Fail("unknown step " + verb);
  return false;
}

void ActionScript::Report(const std::string& name) {
  LARGE_INTEGER now, frequency;
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  FILETIME created, exited, kernel, user;
  GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
  const auto ticks = [](const FILETIME& t) {
    return (static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
  };
  PROCESS_MEMORY_COUNTERS memory{};
  memory.cb = sizeof memory;
  GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
  char line[200];
  std::snprintf(line, sizeof line, "report %s clock_ms %.1f cpu_ms %.1f peak_working_set_kb %lu working_set_kb %lu",
                name.c_str(), static_cast<double>(now.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart),
                static_cast<double>(ticks(kernel) + ticks(user)) / 10000.0,
                static_cast<unsigned long>(memory.PeakWorkingSetSize / 1024),
                static_cast<unsigned long>(memory.WorkingSetSize / 1024));
  Log(line);
}

void ActionScript::CheckCaptions() {
  Log("faces labels=" + Narrow(ShownFace("Courier"), CP_UTF8) + " buttons=" + Narrow(ShownFace("MS Sans Serif"), CP_UTF8) +
      " dpi=" + std::to_string(window_->Dpi()));
  std::string clipped;
  for (const auto& control : window_->Controls()) {
    const ControlKind kind = control->Model().Kind();
    if (kind != ControlKind::Label && kind != ControlKind::Button) continue;
    RECT box;
    GetClientRect(control->Handle(), &box);
    const Ink ink = CaptionInk(*control, box.right, box.bottom, box.bottom + 20);
    // A button's caption keeps inside its frame.
    const int frame = kind == ControlKind::Button ? 2 : 0;
    const bool none = ink.left > ink.right;
    const bool inside = none || (ink.left >= frame && ink.top >= frame && ink.right <= box.right - frame &&
                                 ink.bottom <= box.bottom - frame);
    const CaptionLayout& layout = control->Caption();
    char line[240];
    const double designed = ControlFontPixels(control->Model().Font(), window_->Dpi(), window_->Scale());
    std::snprintf(line, sizeof line, "caption %s ink %d %d %d %d box %ld x %ld at %.1f px, %zu lines%s%s",
                  control->Model().Name().c_str(), ink.left, ink.top, ink.right, ink.bottom, box.right, box.bottom,
                  layout.size, layout.lines.size(), inside ? "" : " CLIPPED",
                  layout.size < designed - 0.05 ? ", smaller" : "");
    Log(line);
    if (!inside || (none && !control->Model().Text().empty())) clipped += " " + control->Model().Name();
  }
  if (!clipped.empty()) Fail("captions out of their boxes:" + clipped);
}

}  // namespace rc
