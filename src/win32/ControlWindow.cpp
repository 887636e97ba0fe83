#include "win32/ControlWindow.h"

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shell/ListEntries.h"
#include "shell/PictureBox.h"
#include "shell/ScreenBoxes.h"
#include "views/WheelScroll.h"
#include "win32/ControlLook.h"
#include "win32/WideText.h"

namespace rc {

bool ControlWindow::activationFocus = false;

namespace {

// The open list's height, in design twips: about eight entries.
constexpr int kListTwips = 2400;

// Changes the window quietly: the notifications it raises are the program's
// own, not the user's.
class Quiet {
 public:
  explicit Quiet(bool& flag) : flag_(flag), before_(flag) { flag_ = true; }
  ~Quiet() { flag_ = before_; }
  Quiet(const Quiet&) = delete;
  Quiet& operator=(const Quiet&) = delete;

 private:
  bool& flag_;
  bool before_;
};

HWND EditOf(HWND combo) {
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  return GetComboBoxInfo(combo, &info) ? info.hwndItem : nullptr;
}

}  // namespace

int ShiftState() {
  int mask = 0;
  if (GetKeyState(VK_SHIFT) < 0) mask |= 1;
  if (GetKeyState(VK_CONTROL) < 0) mask |= 2;
  if (GetKeyState(VK_MENU) < 0) mask |= 4;
  return mask;
}

ControlWindow::ControlWindow(Control& control, HWND parent, int id) : control_(control) {
  hwnd_ = Create(parent, id);
  Mirror();
  control_.onChanged = [this](Control&) { Mirror(); };
}

ControlWindow::~ControlWindow() {
  control_.onChanged = nullptr;
  if (font_) DeleteObject(font_);
}

HWND ControlWindow::Create(HWND parent, int id) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  auto* menu = reinterpret_cast<HMENU>(static_cast<INT_PTR>(id));
  const DWORD child = WS_CHILD | WS_VISIBLE;
  const DWORD stop = control_.TabIndex() >= 0 ? WS_TABSTOP : 0;
  HWND hwnd = nullptr;
  HWND keyed = nullptr;  // the window whose keys and focus the handlers hear
  switch (control_.Kind()) {
    case ControlKind::Label:
      // Drawn by the window, so the caption keeps to its box (CaptionDraw.h).
      hwnd = CreateWindowExW(0, L"STATIC", L"", child | SS_OWNERDRAW, 0, 0, 10, 10, parent, menu, instance, nullptr);
      break;
    case ControlKind::Button:
      hwnd = CreateWindowExW(0, L"BUTTON", L"", child | stop | BS_OWNERDRAW, 0, 0, 10, 10, parent, menu, instance,
                             nullptr);
      break;
    case ControlKind::TextBox:
      hwnd = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", child | stop | ES_AUTOHSCROLL | ES_LEFT, 0, 0, 10, 10,
                             parent, menu, instance, nullptr);
      keyed = hwnd;
      break;
    case ControlKind::ComboBox:
      hwnd = CreateWindowExW(0, L"COMBOBOX", L"", child | stop | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL, 0, 0, 10,
                             100, parent, menu, instance, nullptr);
      keyed = EditOf(hwnd);
      break;
    case ControlKind::Picture:
      canvas_ = std::make_unique<CanvasWindow>(static_cast<PictureBox&>(control_), events, parent, id);
      hwnd = canvas_->Handle();
      break;
    case ControlKind::ScrollBar:
      hwnd = CreateWindowExW(0, L"SCROLLBAR", L"", child | stop | SBS_VERT, 0, 0, 10, 10, parent, menu, instance,
                             nullptr);
      keyed = hwnd;
      break;
  }
  if (keyed) SetWindowSubclass(keyed, &ControlWindow::Subclass, 1, reinterpret_cast<DWORD_PTR>(this));
  return hwnd;
}

HWND ControlWindow::FocusTarget() const {
  if (control_.Kind() == ControlKind::ComboBox) {
    if (HWND edit = EditOf(hwnd_)) return edit;
  }
  return hwnd_;
}

void ControlWindow::Place(double scale, int dpi) {
  scale_ = scale;
  dpi_ = dpi;
  placed_ = true;
  const auto [left, top, width, height] = ScreenBox(control_.Geometry(), dpi, scale);
  HFONT font = CreateControlFont(control_.Font(), ControlFontPixels(control_.Font(), dpi, scale), dpi, scale);
  SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  if (font_) DeleteObject(font_);
  font_ = font;
  if (control_.Kind() == ControlKind::ComboBox) {
    // A list box's height is its open list's; the closed box follows its field.
    SetWindowPos(hwnd_, nullptr, left, top, width, height + TwipsToPixels(kListTwips, dpi, scale),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // The frame is known only once the box has a field: twice settles it.
    FitBoxHeight(height);
    FitBoxHeight(height);
    FitListToItems();
  } else {
    SetWindowPos(hwnd_, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (canvas_) canvas_->SetScale(scale, dpi);
  FitCaption();
}

void ControlWindow::FitCaption() {
  const ControlKind kind = control_.Kind();
  // Laid out once the window has its box; a caption set before waits for it.
  if (!placed_ || (kind != ControlKind::Label && kind != ControlKind::Button)) return;
  RECT box;
  GetClientRect(hwnd_, &box);
  const int margin = kind == ControlKind::Button ? kButtonCaptionMargin : 0;
  caption_.Fit(control_.Font(), control_.Text(), box.right - 2 * margin, box.bottom - 2 * margin, dpi_, scale_,
               kind == ControlKind::Label);
  InvalidateRect(hwnd_, nullptr, FALSE);
}

void ControlWindow::FitBoxHeight(int height) {
  // The closed box is its field and a frame; the field is sized so the box
  // stands as high as its design.
  RECT box;
  GetWindowRect(hwnd_, &box);
  const LRESULT field = SendMessageW(hwnd_, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
  const int frame = static_cast<int>(box.bottom - box.top) - static_cast<int>(field);
  SendMessageW(hwnd_, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), std::max(1, height - frame));
}

void ControlWindow::FitListToItems() {
  // The open list shows every entry whole, however narrow the box.
  HDC dc = GetDC(hwnd_);
  HGDIOBJ old = SelectObject(dc, font_);
  int widest = 0;
  const int count = static_cast<int>(SendMessageW(hwnd_, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    const int length = static_cast<int>(SendMessageW(hwnd_, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0));
    std::wstring item(static_cast<size_t>(std::max(length, 0)) + 1, L'\0');
    SendMessageW(hwnd_, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(item.data()));
    SIZE extent{};
    GetTextExtentPoint32W(dc, item.c_str(), length, &extent);
    widest = std::max(widest, static_cast<int>(extent.cx));
  }
  SelectObject(dc, old);
  ReleaseDC(hwnd_, dc);
  RECT box;
  GetWindowRect(hwnd_, &box);
  const int frame = 2 * GetSystemMetrics(SM_CXEDGE) + GetSystemMetrics(SM_CXVSCROLL) + 8;
  SendMessageW(hwnd_, CB_SETDROPPEDWIDTH, static_cast<WPARAM>(std::max<int>(box.right - box.left, widest + frame)),
               0);
}

void ControlWindow::Mirror() {
  Quiet quiet(mirroring_);
  const std::wstring text = ToWide(control_.Text());
  switch (control_.Kind()) {
    case ControlKind::Label:
    case ControlKind::Button:
      // Repainted only for a new caption or colour: the link's state is set
      // again at every tick.
      if (WindowText(hwnd_) != text) {
        SetWindowTextW(hwnd_, text.c_str());
        FitCaption();
      } else if (control_.BackColour() != shownBack_) {
        InvalidateRect(hwnd_, nullptr, FALSE);
      }
      shownBack_ = control_.BackColour();
      break;
    case ControlKind::TextBox:
      if (WindowText(hwnd_) != text) {
        SetWindowTextW(hwnd_, text.c_str());
        SendMessageW(hwnd_, EM_SETSEL, 0, 0);  // a long text the program fills in reads from its start
      }
      break;
    case ControlKind::ComboBox:
      MirrorList();
      break;
    case ControlKind::Picture:
      InvalidateRect(hwnd_, nullptr, FALSE);
      break;
    case ControlKind::ScrollBar: {
      // The thumb stands for the page shown: the range runs to the last
      // position's page, so the thumb reaches the end at the maximum.
      auto& model = static_cast<ScrollBar&>(control_);
      SCROLLINFO info{};
      info.cbSize = sizeof info;
      info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
      info.nMin = model.Min();
      info.nMax = std::max(model.Min(), model.Max()) + model.LargeChange() - 1;
      info.nPage = static_cast<UINT>(model.LargeChange());
      info.nPos = model.Value();
      SetScrollInfo(hwnd_, SB_CTL, &info, TRUE);
      break;
    }
  }
}

void ControlWindow::MirrorList() {
  auto& model = static_cast<ComboBox&>(control_);
  const auto& items = model.Items();
  const int count = static_cast<int>(SendMessageW(hwnd_, CB_GETCOUNT, 0, 0));
  std::vector<std::string> shown;
  for (int i = 0; i < count; ++i) {
    const int length = static_cast<int>(SendMessageW(hwnd_, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0));
    std::wstring entry(static_cast<size_t>(std::max(length, 0)) + 1, L'\0');
    SendMessageW(hwnd_, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(entry.data()));
    entry.resize(static_cast<size_t>(std::max(length, 0)));
    shown.push_back(FromWide(entry));
  }
  const size_t kept = EntriesKept(shown, items);
  if (kept != shown.size()) SendMessageW(hwnd_, CB_RESETCONTENT, 0, 0);
  for (size_t i = kept; i < items.size(); ++i) {
    SendMessageW(hwnd_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ToWide(items[i]).c_str()));
  }
  if (kept != items.size()) FitListToItems();
  if (static_cast<int>(SendMessageW(hwnd_, CB_GETCURSEL, 0, 0)) != model.ListIndex()) {
    SendMessageW(hwnd_, CB_SETCURSEL, static_cast<WPARAM>(model.ListIndex()), 0);
  }
  const std::wstring text = ToWide(model.Text());
  if (WindowText(hwnd_) != text) {
    SetWindowTextW(hwnd_, text.c_str());
    // A history's name reads from its group and date.
    SendMessageW(hwnd_, CB_SETEDITSEL, 0, MAKELPARAM(0, 0));
  }
}

void ControlWindow::OnCommand(int code) {
  if (mirroring_) return;
  switch (control_.Kind()) {
    case ControlKind::Button:
      // A second click in quick succession is a double click to the window
      // system, but a click to the coach.
      if ((code == BN_CLICKED || code == BN_DOUBLECLICKED) && events.click) events.click();
      break;
    case ControlKind::TextBox:
      if (code == EN_CHANGE) control_.SetTextFromView(FromWide(WindowText(hwnd_)));
      break;
    case ControlKind::ComboBox:
      if (code == CBN_EDITCHANGE) control_.SetTextFromView(FromWide(WindowText(hwnd_)));
      // An entry is chosen with the mouse in the open list, or with the arrow
      // keys in the closed box; moving over the open list chooses nothing.
      if (code == CBN_SELENDOK ||
          (code == CBN_SELCHANGE && !SendMessageW(hwnd_, CB_GETDROPPEDSTATE, 0, 0))) {
        // The box puts the entry into its field after this notification; the
        // handler runs after that, so that what it shows is not overwritten.
        PostMessageW(GetParent(hwnd_), kListChosen, static_cast<WPARAM>(GetDlgCtrlID(hwnd_)), 0);
      }
      break;
    default:
      break;
  }
}

bool ControlWindow::ListOpen() const {
  return control_.Kind() == ControlKind::ComboBox && SendMessageW(hwnd_, CB_GETDROPPEDSTATE, 0, 0) != 0;
}

void ControlWindow::ChooseListEntry() {
  auto& model = static_cast<ComboBox&>(control_);
  const int index = static_cast<int>(SendMessageW(hwnd_, CB_GETCURSEL, 0, 0));
  if (index < 0) return;
  model.SetListIndexFromView(index);
  if (events.click) events.click();
  Mirror();
}

void ControlWindow::OnScroll(int code) {
  if (mirroring_ || control_.Kind() != ControlKind::ScrollBar) return;
  auto& model = static_cast<ScrollBar&>(control_);
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  GetScrollInfo(hwnd_, SB_CTL, &info);
  int value = info.nPos;
  switch (code) {
    case SB_LINEUP: value -= 1; break;
    case SB_LINEDOWN: value += 1; break;
    case SB_PAGEUP: value -= model.LargeChange(); break;
    case SB_PAGEDOWN: value += model.LargeChange(); break;
    case SB_TOP: value = model.Min(); break;
    case SB_BOTTOM: value = model.Max(); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: value = info.nTrackPos; break;
    default: return;
  }
  value = ScrolledValue(value, 0, model.Min(), model.Max());
  SetScrollPos(hwnd_, SB_CTL, value, TRUE);
  if (value != model.Value()) model.SetValue(value);
}

void ControlWindow::OnDrawItem(const DRAWITEMSTRUCT& item) { DrawFace(item.hDC, item.rcItem, item.itemState); }

void ControlWindow::DrawFace(HDC dc, const RECT& box, UINT state) {
  if (control_.Kind() == ControlKind::Button) {
    DRAWITEMSTRUCT face{};
    face.hDC = dc;
    face.rcItem = box;
    face.itemState = state;
    DrawFlatButtonFace(face, control_.BackColour());
    SetTextColor(dc, (state & ODS_DISABLED) ? GetSysColor(COLOR_GRAYTEXT) : GetSysColor(COLOR_BTNTEXT));
    RECT pressed = box;
    if (state & ODS_SELECTED) OffsetRect(&pressed, 1, 1);
    DrawCaptionIn(dc, pressed);
    return;
  }
  HBRUSH fill = CreateSolidBrush(ShownColour(control_.BackColour()));
  FillRect(dc, &box, fill);
  DeleteObject(fill);
  SetTextColor(dc, RGB(0, 0, 0));
  DrawCaptionIn(dc, box);
}

void ControlWindow::DrawCaptionIn(HDC dc, const RECT& box) {
  const bool button = control_.Kind() == ControlKind::Button;
  RECT text = box;
  if (button) InflateRect(&text, -kButtonCaptionMargin, -kButtonCaptionMargin);
  DrawCaption(dc, text, caption_, button);
}

LRESULT CALLBACK ControlWindow::Subclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                         DWORD_PTR data) {
  auto* self = reinterpret_cast<ControlWindow*>(data);
  const bool editable = self->control_.Kind() == ControlKind::TextBox || self->control_.Kind() == ControlKind::ComboBox;
  switch (message) {
    case WM_KEYDOWN:
      if (wParam == VK_RETURN && editable && !self->ListOpen()) {
        // Return in an athlete or test box presses Enter, the focus staying
        // in the box for the next athlete; in a list's closed field it
        // neither adds nor picks an entry. An open list takes it itself: it
        // picks the entry and closes.
        if (self->events.returnPressed) self->events.returnPressed();
        return 0;
      }
      break;
    case WM_CHAR:
      // No beep for a handled Return.
      if ((wParam == L'\r' || wParam == L'\n') && editable && !self->ListOpen()) return 0;
      break;
    case WM_KEYUP:
      if (self->events.keyUp) self->events.keyUp(static_cast<int>(wParam), ShiftState());
      break;
    case WM_SETFOCUS: {
      const LRESULT result = DefSubclassProc(hwnd, message, wParam, lParam);
      if (!activationFocus && self->events.gotFocus) self->events.gotFocus();
      return result;
    }
    case WM_NCDESTROY:
      RemoveWindowSubclass(hwnd, &ControlWindow::Subclass, 1);
      break;
    default:
      break;
  }
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

}  // namespace rc
