#include "win32/Win32Dialogs.h"

#include "shell/Form1.h"
#include "win32/WideText.h"

namespace rc {
namespace {

int Show(HWND owner, const std::string& text, UINT buttons) {
  // No MB_ICON* flag: the boxes carry no icon and make no sound of their own.
  return MessageBoxW(owner, ToWide(text).c_str(), ToWide(kMessageTitle).c_str(), buttons | MB_APPLMODAL);
}

}  // namespace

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
