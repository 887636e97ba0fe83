/*
 * Shows a PictureBox's display list in a child window and passes the user's input on through
 * ControlEvents. The window class is registered once, and the constructor stores `this` in
 * GWLP_USERDATA, so the static Procedure can route each message to Handle. Painting is
 * double-buffered: it fills the inside white, then maps twips to pixels from dpi_ and scale_ and
 * draws the items in passes of text, boxes, lines and points. Mouse presses are turned into twips
 * with ToTwips, the same mapping the painter uses. Ctrl+V and the context menu's single item both
 * deliver the clipboard's text to events_.paste.
 */
#include "win32/CanvasWindow.h"

#include <windowsx.h>

#include <cmath>
#include <string>
#include <type_traits>

#include "shell/ScreenBoxes.h"
#include "win32/CanvasFont.h"
#include "win32/ControlWindow.h"
#include "win32/WideText.h"

namespace rc {
namespace {

// The command id that TrackPopupMenu returns with TPM_RETURNCMD; it must not be 0, because 0 means
// the menu was dismissed.
constexpr UINT kPasteAthletesItem = 1;

// The clipboard's text in the program's code page; empty when it holds none.
std::string ClipboardText(HWND owner) {
  std::string text;
  // If another window has the clipboard open, the result is empty; CloseClipboard is only reached
  // after a successful open.
  if (!OpenClipboard(owner)) return text;
  // Only CF_UNICODETEXT is asked for, and GlobalUnlock is called only when the lock succeeded.
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = FromWide(wide);
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

}  // namespace

namespace {

constexpr const wchar_t* kClassName = L"ResultsCenterCanvas";

// Left, right and middle presses give 1, 2 and 4; any other message gives 0.
int MouseButton(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN: return 1;
    case WM_RBUTTONDOWN: return 2;
    case WM_MBUTTONDOWN: return 4;
    default: return 0;
  }
}

}  // namespace

CanvasWindow::CanvasWindow(PictureBox& picture, const ControlEvents& events, HWND parent, int id)
    : picture_(picture), events_(events) {
  // The function-local static runs the registration once per process. A failed registration is not
  // reported, and CreateWindowExW then leaves hwnd_ null.
  static const bool registered = [] {
    WNDCLASSW type{};
    type.lpfnWndProc = &CanvasWindow::Procedure;
    type.hInstance = GetModuleHandleW(nullptr);
    type.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // the arrow
    type.lpszClassName = kClassName;
    return RegisterClassW(&type) != 0;
  }();
  (void)registered;
  // The 10-by-10 size is only a starting box.
  hwnd_ = CreateWindowExW(WS_EX_CLIENTEDGE, kClassName, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 10, 10, parent,
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  // Messages before this one (creation) need nothing of the canvas.
  SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

void CanvasWindow::SetScale(double scale, int dpi) {
  // Exact comparison: a repeated call with the same values skips the repaint. FALSE skips erasing,
  // which WM_ERASEBKGND ignores anyway.
  if (scale == scale_ && dpi == dpi_) return;
  scale_ = scale;
  dpi_ = dpi;
  InvalidateRect(hwnd_, nullptr, FALSE);
}

POINT CanvasWindow::ToTwips(int x, int y) const {
  // At 96 dpi and scale 1 a pixel is 1440/96 = 15 twips, so pixel (10, 20) becomes (150, 300); at
  // scale 2 a pixel is 7.5 twips.
  const double perPixel = kTwipsPerInch / (dpi_ * scale_);
  return {static_cast<LONG>(std::lround(x * perPixel)), static_cast<LONG>(std::lround(y * perPixel))};
}

POINT CanvasWindow::ToPixels(double xTwips, double yTwips) const {
  // The inverse factor: at 96 dpi and scale 1.5, 150 twips × 144/1440 = 15 pixels.
  const double perTwip = dpi_ * scale_ / kTwipsPerInch;
  return {static_cast<LONG>(std::lround(xTwips * perTwip)), static_cast<LONG>(std::lround(yTwips * perTwip))};
}

LRESULT CALLBACK CanvasWindow::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Messages that arrive before the constructor stores the pointer, such as WM_CREATE, find null
  // here and get the default handling.
  auto* self = reinterpret_cast<CanvasWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!self) return DefWindowProcW(hwnd, message, wParam, lParam);
  return self->Handle(message, wParam, lParam);
}

LRESULT CanvasWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      // Returning nonzero reports the background as erased, so nothing is filled before WM_PAINT.
      return 1;  // the paint covers everything
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(hwnd_, &paint);
      RECT inside;
      GetClientRect(hwnd_, &inside);
      // Drawn off screen first, so a redraw never flickers through white.
      HDC buffer = CreateCompatibleDC(dc);
      // The bitmap is made compatible with the window's dc, not with buffer; a bitmap compatible
      // with a fresh memory DC would be monochrome.
      HBITMAP bitmap = CreateCompatibleBitmap(dc, inside.right, inside.bottom);
      HGDIOBJ oldBitmap = SelectObject(buffer, bitmap);
      Paint(buffer, inside);
      BitBlt(dc, 0, 0, inside.right, inside.bottom, buffer, 0, 0, SRCCOPY);
      // The bitmap is swapped back out before it is deleted, because GDI will not delete an object
      // that is still selected.
      SelectObject(buffer, oldBitmap);
      DeleteObject(bitmap);
      DeleteDC(buffer);
      EndPaint(hwnd_, &paint);
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: {
      // Taking the focus on any press lets the canvas receive keys and Ctrl+V afterwards.
      SetFocus(hwnd_);
      if (events_.mouseDown) {
        const POINT twips = ToTwips(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        events_.mouseDown(MouseButton(message), ShiftState(), twips.x, twips.y);
      }
      return 0;
    }
    case WM_KEYDOWN:
      // Ctrl+V pastes the rows a spreadsheet copied.
      if (wParam == 'V' && (GetKeyState(VK_CONTROL) & 0x8000) && events_.paste) {
        events_.paste(ClipboardText(hwnd_));
        return 0;
      }
      return DefWindowProcW(hwnd_, message, wParam, lParam);
    case WM_CONTEXTMENU:
      if (events_.paste) {
        POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        // A context menu opened from the keyboard arrives with coordinates (-1, -1).
        if (at.x == -1 && at.y == -1) {  // from the keyboard: at the canvas's corner
          at = {0, 0};
          ClientToScreen(hwnd_, &at);
        }
        HMENU menu = CreatePopupMenu();
        const bool hasText = IsClipboardFormatAvailable(CF_UNICODETEXT);
        // The item is still shown when the clipboard has no text, but greyed.
        AppendMenuW(menu, MF_STRING | (hasText ? 0u : static_cast<UINT>(MF_GRAYED)), kPasteAthletesItem,
                    L"Paste Athletes");
        // TPM_RETURNCMD returns the chosen id instead of posting WM_COMMAND, and returns 0 on
        // dismissal; TPM_NONOTIFY suppresses menu notifications.
        const UINT chosen = static_cast<UINT>(
            TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0, hwnd_, nullptr));
        DestroyMenu(menu);
        if (chosen == kPasteAthletesItem) events_.paste(ClipboardText(hwnd_));
      }
      return 0;
    case WM_KEYUP:
      if (events_.keyUp) events_.keyUp(static_cast<int>(wParam), ShiftState());
      return 0;
    case WM_SETFOCUS:
      if (events_.gotFocus) events_.gotFocus();
      return 0;
    case WM_GETDLGCODE:
      // Asking for arrows and characters stops dialog navigation from taking them. Tab is not
      // claimed, so it still moves the focus.
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    default:
      return DefWindowProcW(hwnd_, message, wParam, lParam);
  }
}

void CanvasWindow::Paint(HDC dc, const RECT& inside) const {
  // The fill happens before the mapping, in device pixels, so the whole inside is white whatever
  // the scale.
  FillRect(dc, &inside, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  // Paired with the RestoreDC at the end, which undoes the mapping, modes and text alignment in
  // one call.
  SaveDC(dc);
  // The display list is laid out in twips at the design size; the mapping
  // enlarges or shrinks all of it alike, so lines and columns keep their places.
  MapTwips(dc, dpi_, scale_);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  // With baseline alignment, text->y + size.baseline is where the baseline is drawn.
  SetTextAlign(dc, TA_BASELINE | TA_LEFT | TA_NOUPDATECP);
  // Boxes mark lines: they go over the text, in a second pass, so that a
  // filled box inverts what it covers instead of hiding it.
  double fontPoints = -1;
  // -1 matches no size, so the first text item always creates a font; later items create one only
  // when their size changes.
  HFONT font = nullptr;
  HGDIOBJ oldFont = nullptr;
  for (const CanvasItem& item : picture_.Items()) {
    const auto* text = std::get_if<CanvasText>(&item);
    if (!text) continue;
    const CanvasFontSize& size = CanvasFontAt(text->points);
    if (text->points != fontPoints) {
      HFONT next = CreateCanvasFont(size);
      HGDIOBJ previous = SelectObject(dc, next);
      // Keeps the dc's own font from the first swap, so it can be put back before the last canvas
      // font is deleted.
      if (!oldFont) oldFont = previous;
      // The previous canvas font is deleted only after the next one has displaced it from the dc.
      if (font) DeleteObject(font);
      font = next;
      fontPoints = text->points;
    }
    const std::wstring wide = ToWide(text->text);
    TextOutW(dc, static_cast<int>(std::lround(text->x)), static_cast<int>(std::lround(text->y + size.baseline)),
             wide.c_str(), static_cast<int>(wide.size()));
  }
  if (oldFont) SelectObject(dc, oldFont);
  if (font) DeleteObject(font);
  // NULL_BRUSH makes Rectangle draw only the outline of an unfilled box.
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
  for (const CanvasItem& item : picture_.Items()) {
    const auto* box = std::get_if<CanvasBox>(&item);
    if (!box) continue;
    const RECT r{static_cast<LONG>(std::lround(box->x)), static_cast<LONG>(std::lround(box->y)),
                 static_cast<LONG>(std::lround(box->x + box->width)),
                 static_cast<LONG>(std::lround(box->y + box->height))};
    if (box->filled) {
      // InvertRect flips the pixels already drawn, which is why boxes come after the text.
      InvertRect(dc, &r);
    } else {
      Rectangle(dc, r.left, r.top, r.right, r.bottom);
    }
  }
  // A season's chart: its lines, then its points over them.
  HPEN greyPen = CreatePen(PS_SOLID, 0, RGB(kLightLineGrey, kLightLineGrey, kLightLineGrey));
  // A light line uses the grey pen; a pen of width 0 is always one pixel wide, whatever the
  // mapping.
  for (const CanvasItem& item : picture_.Items()) {
    const auto* line = std::get_if<CanvasLine>(&item);
    if (!line) continue;
    SelectObject(dc, line->light ? static_cast<HGDIOBJ>(greyPen) : GetStockObject(BLACK_PEN));
    MoveToEx(dc, static_cast<int>(std::lround(line->x1)), static_cast<int>(std::lround(line->y1)), nullptr);
    LineTo(dc, static_cast<int>(std::lround(line->x2)), static_cast<int>(std::lround(line->y2)));
  }
  // Points are outlined in black; this also deselects greyPen before it is deleted below.
  SelectObject(dc, GetStockObject(BLACK_PEN));
  for (const CanvasItem& item : picture_.Items()) {
    const auto* point = std::get_if<CanvasPoint>(&item);
    if (!point) continue;
    SelectObject(dc, GetStockObject(point->filled ? BLACK_BRUSH : WHITE_BRUSH));
    // The point is a square of side point->size twips centred on (x, y).
    const double half = point->size / 2;
    Rectangle(dc, static_cast<int>(std::lround(point->x - half)), static_cast<int>(std::lround(point->y - half)),
              static_cast<int>(std::lround(point->x + half)), static_cast<int>(std::lround(point->y + half)));
  }
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  DeleteObject(greyPen);
  // This restores everything SaveDC saved, including the pen and brush of the dc before painting.
  RestoreDC(dc, -1);
}

}  // namespace rc
