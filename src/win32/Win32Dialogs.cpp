#include "win32/Win32Dialogs.h"

#include <algorithm>

#include "shell/Form1.h"
#include "win32/WideText.h"

namespace rc {
namespace {

int Show(HWND owner, const std::string& text, UINT buttons) {
  // No MB_ICON* flag: the boxes carry no icon and make no sound of their own.
  return MessageBoxW(owner, ToWide(text).c_str(), ToWide(kMessageTitle).c_str(), buttons | MB_APPLMODAL);
}

// A dialog template in memory, built item by item: the layout
// DialogBoxIndirect reads (DLGTEMPLATE, then each DLGITEMTEMPLATE on a
// DWORD boundary), sizes in dialog units.
class DialogTemplate {
 public:
  DialogTemplate(DWORD style, short width, short height, const std::wstring& title, WORD points,
                 const std::wstring& font) {
    Add32(style);
    Add32(0);  // extended style
    count_ = words_.size();
    words_.push_back(0);  // the number of items, counted as they come
    for (short value : {short{0}, short{0}, width, height}) words_.push_back(static_cast<WORD>(value));
    words_.push_back(0);  // no menu
    words_.push_back(0);  // the standard dialog class
    AddText(title);
    words_.push_back(points);
    AddText(font);
  }

  // classAtom: 0x0080 button, 0x0082 static, 0x0083 list box.
  void Item(DWORD style, short x, short y, short width, short height, WORD id, WORD classAtom,
            const std::wstring& text = L"") {
    if (words_.size() % 2 != 0) words_.push_back(0);
    Add32(style | WS_CHILD | WS_VISIBLE);
    Add32(0);
    for (short value : {x, y, width, height}) words_.push_back(static_cast<WORD>(value));
    words_.push_back(id);
    words_.push_back(0xFFFF);
    words_.push_back(classAtom);
    AddText(text);
    words_.push_back(0);  // no creation data
    ++words_[count_];
  }

  const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

 private:
  void Add32(DWORD value) {
    words_.push_back(LOWORD(value));
    words_.push_back(HIWORD(value));
  }
  void AddText(const std::wstring& text) {
    words_.insert(words_.end(), text.begin(), text.end());
    words_.push_back(0);
  }
  std::vector<WORD> words_;
  size_t count_ = 0;
};

struct Choice {
  const std::string* prompt;
  const std::vector<std::string>* entries;
};

void EndChoosing(HWND dialog, bool ok) {
  const LRESULT chosen = SendDlgItemMessageW(dialog, kChoiceListId, LB_GETCURSEL, 0, 0);
  EndDialog(dialog, ok && chosen != LB_ERR ? chosen + 1 : 0);
}

INT_PTR CALLBACK ChoiceProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      const Choice& choice = *reinterpret_cast<const Choice*>(lParam);
      SetDlgItemTextW(dialog, kChoicePromptId, ToWide(*choice.prompt).c_str());
      HWND list = GetDlgItem(dialog, kChoiceListId);
      // The widest entry scrolls into view rather than being cut.
      HDC dc = GetDC(list);
      HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(list, WM_GETFONT, 0, 0)));
      LONG widest = 0;
      for (const std::string& entry : *choice.entries) {
        const std::wstring text = ToWide(entry);
        SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        SIZE size{};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        widest = std::max(widest, size.cx);
      }
      SelectObject(dc, old);
      ReleaseDC(list, dc);
      SendMessageW(list, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(widest + 8), 0);
      SendMessageW(list, LB_SETCURSEL, 0, 0);
      SetFocus(list);
      return FALSE;  // the focus is set
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK: EndChoosing(dialog, true); return TRUE;
        case IDCANCEL: EndChoosing(dialog, false); return TRUE;
        case kChoiceListId:
          // A double click on an entry chooses it, as in any list dialog.
          if (HIWORD(wParam) == LBN_DBLCLK) EndChoosing(dialog, true);
          return TRUE;
        default: return FALSE;
      }
    default: return FALSE;
  }
}

}  // namespace

std::optional<size_t> Win32Dialogs::ChooseFromList(const std::string& prompt, const std::vector<std::string>& entries) {
  DialogTemplate layout(DS_MODALFRAME | DS_CENTER | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, 360, 210,
                        ToWide(kMessageTitle), 8, L"MS Shell Dlg");
  layout.Item(SS_LEFT, 7, 7, 346, 30, kChoicePromptId, 0x0082);
  layout.Item(LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_HSCROLL | WS_BORDER | WS_TABSTOP, 7, 40, 346, 142,
              kChoiceListId, 0x0083);
  layout.Item(BS_DEFPUSHBUTTON | WS_TABSTOP, 243, 189, 50, 14, IDOK, 0x0080, L"OK");
  layout.Item(BS_PUSHBUTTON | WS_TABSTOP, 303, 189, 50, 14, IDCANCEL, 0x0080, L"Cancel");
  Choice choice{&prompt, &entries};
  const INT_PTR result = DialogBoxIndirectParamW(GetModuleHandleW(nullptr), layout.Get(), owner_, ChoiceProcedure,
                                                 reinterpret_cast<LPARAM>(&choice));
  if (result <= 0) return std::nullopt;
  return static_cast<size_t>(result - 1);
}

void Win32Dialogs::ShowMessage(const std::string& text) { Show(owner_, text, MB_OK); }

bool Win32Dialogs::AskOkCancel(const std::string& text) { return Show(owner_, text, MB_OKCANCEL) == IDOK; }

void Win32Dialogs::ShowMessageAfterTick(const std::string& text, std::function<void()> closed) {
  if (!owner_ || !PostMessageW(owner_, kShowQueuedMessage, 0, 0)) {
    ShowMessage(text);
    if (closed) closed();
    return;
  }
  queued_.push_back({text, nullptr, std::move(closed)});
}

void Win32Dialogs::AskAfterTick(const std::string& text, std::function<void(bool)> answered) {
  if (!owner_ || !PostMessageW(owner_, kShowQueuedMessage, 0, 0)) {
    answered(AskOkCancel(text));
    return;
  }
  queued_.push_back({text, std::move(answered), nullptr});
}

void Win32Dialogs::ShowQueued() {
  if (queued_.empty()) return;
  Queued next = std::move(queued_.front());
  queued_.pop_front();
  if (next.answered) {
    next.answered(AskOkCancel(next.text));
  } else {
    ShowMessage(next.text);
    if (next.closed) next.closed();
  }
}

}  // namespace rc
