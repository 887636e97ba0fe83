#include "win32/ControlLook.h"

#include <string>
#include <vector>

#include "win32/Twips.h"
#include "win32/WideText.h"

namespace rc {
namespace {

int CALLBACK NoteFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

}  // namespace

bool MachineHasFace(const std::wstring& face) {
  HDC screen = GetDC(nullptr);
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  face.copy(wanted.lfFaceName, LF_FACESIZE - 1);
  bool found = false;
  EnumFontFamiliesExW(screen, &wanted, NoteFace, reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, screen);
  return found;
}

namespace {

std::wstring FaceFor(const std::string& wanted) {
  std::vector<std::wstring> faces{ToWide(wanted)};
  if (_stricmp(wanted.c_str(), "MS Sans Serif") == 0) {
    faces.insert(faces.end(), {L"Microsoft Sans Serif", L"Tahoma", L"Arial", L"Liberation Sans", L"DejaVu Sans"});
  } else if (_stricmp(wanted.c_str(), "Courier") == 0) {
    faces.insert(faces.end(), {L"Courier New", L"Liberation Mono", L"Nimbus Mono PS", L"DejaVu Sans Mono"});
  }
  for (const std::wstring& face : faces) {
    if (MachineHasFace(face)) return face;
  }
  return faces.front();  // the font mapper's nearest match
}

COLORREF Darker(COLORREF colour) {
  // As a pressed key looks: about 15 % less light.
  return RGB(GetRValue(colour) * 100 / 115, GetGValue(colour) * 100 / 115, GetBValue(colour) * 100 / 115);
}

}  // namespace

HFONT CreateControlFont(const FontSpec& wanted, int dpi, double scale) {
  LOGFONTW font{};
  if (wanted.face.empty() || wanted.points <= 0) {
    NONCLIENTMETRICSW system{};
    system.cbSize = sizeof system;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof system, &system, 0);
    font = system.lfMessageFont;
    font.lfHeight = static_cast<LONG>(font.lfHeight * scale);
    return CreateFontIndirectW(&font);
  }
  font.lfHeight = -PointsToPixels(wanted.points, dpi, scale);
  font.lfWeight = wanted.bold ? FW_BOLD : FW_NORMAL;
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfQuality = DEFAULT_QUALITY;
  static const std::wstring sans = FaceFor("MS Sans Serif");
  static const std::wstring courier = FaceFor("Courier");
  const std::wstring face = _stricmp(wanted.face.c_str(), "MS Sans Serif") == 0 ? sans
                            : _stricmp(wanted.face.c_str(), "Courier") == 0     ? courier
                                                                                : FaceFor(wanted.face);
  face.copy(font.lfFaceName, LF_FACESIZE - 1);
  return CreateFontIndirectW(&font);
}

COLORREF ShownColour(Colour colour) {
  return colour.buttonFace ? GetSysColor(COLOR_BTNFACE) : RGB(colour.r, colour.g, colour.b);
}

void DrawFlatButton(const DRAWITEMSTRUCT& item, Colour back) {
  HDC dc = item.hDC;
  RECT box = item.rcItem;
  const bool pressed = (item.itemState & ODS_SELECTED) != 0;
  const bool focused = (item.itemState & ODS_FOCUS) != 0;
  const COLORREF face = pressed ? Darker(ShownColour(back)) : ShownColour(back);
  HBRUSH fill = CreateSolidBrush(face);
  FillRect(dc, &box, fill);
  DeleteObject(fill);

  HBRUSH frame = CreateSolidBrush(focused ? RGB(0x30, 0x30, 0x30) : RGB(0x76, 0x76, 0x76));
  FrameRect(dc, &box, frame);
  if (focused) {
    RECT inner = box;
    InflateRect(&inner, -1, -1);
    FrameRect(dc, &inner, frame);
  }
  DeleteObject(frame);

  const std::wstring caption = WindowText(item.hwndItem);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, (item.itemState & ODS_DISABLED) ? GetSysColor(COLOR_GRAYTEXT) : GetSysColor(COLOR_BTNTEXT));
  RECT text = box;
  if (pressed) OffsetRect(&text, 1, 1);
  HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(item.hwndItem, WM_GETFONT, 0, 0)));
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, oldFont);
}

}  // namespace rc
