#include "win32/ControlLook.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "shell/ScreenBoxes.h"
#include "win32/WideText.h"

namespace rc {
namespace {

// Enumeration callback: the first face that is not a raster font sets the flag and returns 0,
// which ends the enumeration; raster faces return 1 to keep it going.
int CALLBACK NoteOutlineFace(const LOGFONTW*, const TEXTMETRICW*, DWORD type, LPARAM found) {
  if ((type & RASTER_FONTTYPE) == 0) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
  }
  return 1;
}

// The faces Windows ships (and their metric twins on other systems) that
// stand in for the design's bitmap faces, best first.
std::vector<std::wstring> FacesFor(const std::string& wanted) {
  // Names are matched without regard to case.
  if (_stricmp(wanted.c_str(), "MS Sans Serif") == 0) {
    return {L"Microsoft Sans Serif", L"Tahoma", L"Segoe UI", L"Arial", L"Liberation Sans", L"DejaVu Sans"};
  }
  if (_stricmp(wanted.c_str(), "Courier") == 0) {
    return {L"Courier New", L"Liberation Mono", L"Cousine", L"Nimbus Mono PS", L"DejaVu Sans Mono"};
  }
  // Any other name is used as the only candidate.
  return {ToWide(wanted)};
}

// Each channel is scaled by 100/115, about 0.87 with integer truncation: 240 becomes 208.
COLORREF Darker(COLORREF colour) {
  // As a pressed key looks: about 15 % less light.
  return RGB(GetRValue(colour) * 100 / 115, GetGValue(colour) * 100 / 115, GetBValue(colour) * 100 / 115);
}

}  // namespace

bool MachineHasFace(const std::wstring& face) {
  HDC screen = GetDC(nullptr);
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  // Names longer than 31 characters are cut; the zeroed LOGFONTW supplies the terminator.
  face.copy(wanted.lfFaceName, LF_FACESIZE - 1);
  bool found = false;
  EnumFontFamiliesExW(screen, &wanted, NoteOutlineFace, reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, screen);
  return found;
}

const std::wstring& ShownFace(const std::string& wanted) {
  static std::map<std::string, std::wstring> chosen;  // the window's thread only
  auto found = chosen.find(wanted);
  if (found != chosen.end()) return found->second;
  const std::vector<std::wstring> faces = FacesFor(wanted);
  // If no candidate is found, the first name is kept and left to the font mapper.
  std::wstring face = faces.front();  // none there: the font mapper's nearest match
  for (const std::wstring& candidate : faces) {
    if (MachineHasFace(candidate)) {
      face = candidate;
      break;
    }
  }
  // A std::map reference stays valid as more entries are added, so returning it is sound.
  return chosen.emplace(wanted, face).first->second;
}

double ControlFontPixels(const FontSpec& wanted, int dpi, double scale) {
  // A result of 0 means the system font is used. For example, 8 points at 96 dpi and scale 1.5
  // give 8 × 1.5 × 96 / 72 = 16 pixels.
  if (wanted.face.empty() || wanted.points <= 0) return 0;
  return wanted.points * scale * dpi / 72.0;
}

HFONT CreateControlFont(const FontSpec& wanted, double pixels, int dpi, double scale) {
  LOGFONTW font{};
  if (wanted.face.empty() || wanted.points <= 0) {
    NONCLIENTMETRICSW system{};
    system.cbSize = sizeof system;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof system, &system, 0);
    font = system.lfMessageFont;
    // The system gives it at the primary screen's resolution.
    HDC screen = GetDC(nullptr);
    const int systemDpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    // Rescales from the system dpi to the target and keeps the sign of lfHeight: -12 at a system
    // dpi of 96 becomes -18 at dpi 144 and scale 1.
    font.lfHeight = static_cast<LONG>(std::lround(font.lfHeight * scale * dpi / systemDpi));
    return CreateFontIndirectW(&font);
  }
  // A negative lfHeight asks for the character height (the em), not the cell height.
  font.lfHeight = -static_cast<LONG>(std::lround(pixels));
  font.lfWeight = wanted.bold ? FW_BOLD : FW_NORMAL;
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfOutPrecision = OUT_TT_PRECIS;
  font.lfQuality = CLEARTYPE_QUALITY;
  ShownFace(wanted.face).copy(font.lfFaceName, LF_FACESIZE - 1);
  return CreateFontIndirectW(&font);
}

COLORREF ShownColour(Colour colour) {
  return colour.buttonFace ? GetSysColor(COLOR_BTNFACE) : RGB(colour.r, colour.g, colour.b);
}

void DrawFlatButtonFace(const DRAWITEMSTRUCT& item, Colour back) {
  HDC dc = item.hDC;
  RECT box = item.rcItem;
  const bool pressed = (item.itemState & ODS_SELECTED) != 0;
  const bool focused = (item.itemState & ODS_FOCUS) != 0;
  // Pressed buttons are filled with the background darkened by Darker.
  const COLORREF face = pressed ? Darker(ShownColour(back)) : ShownColour(back);
  HBRUSH fill = CreateSolidBrush(face);
  FillRect(dc, &box, fill);
  DeleteObject(fill);

  // A focused button gets a darker frame drawn twice, the second one pixel inside the first.
  HBRUSH frame = CreateSolidBrush(focused ? RGB(0x30, 0x30, 0x30) : RGB(0x76, 0x76, 0x76));
  FrameRect(dc, &box, frame);
  if (focused) {
    RECT inner = box;
    InflateRect(&inner, -1, -1);
    FrameRect(dc, &inner, frame);
  }
  DeleteObject(frame);
}

}  // namespace rc
