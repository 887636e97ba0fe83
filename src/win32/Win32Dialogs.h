// Message boxes titled "DE Zirod", without an icon. The box's own modal loop
// dispatches WM_TIMER, so the window's 250 ms tick goes on while one is open.
#pragma once

#include <windows.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Platform.h"

namespace rc {

// Posted to the owner window when a notice waits for the tick to return.
inline constexpr UINT kShowQueuedMessage = WM_APP + 1;
// The prompt and the list of the list box's dialog, for whoever drives the window from outside.
inline constexpr int kChoicePromptId = 1000;
inline constexpr int kChoiceListId = 1001;

class Win32Dialogs : public Dialogs {
 public:
  // The boxes belong to this window once it exists.
  void SetOwner(HWND owner) { owner_ = owner; }
  void ShowMessage(const std::string& text) override;
  bool AskOkCancel(const std::string& text) override;
  void ShowMessageAfterTick(const std::string& text, std::function<void()> closed) override;
  void AskAfterTick(const std::string& text, std::function<void(bool)> answered) override;
  // A dialog built in code: the prompt, a list box, OK and Cancel. Its modal
  // loop dispatches WM_TIMER as a message box's does.
  std::optional<size_t> ChooseFromList(const std::string& prompt, const std::vector<std::string>& entries) override;
  // The owner's answer to kShowQueuedMessage: the oldest waiting notice or question.
  void ShowQueued();

 private:
  struct Queued {
    std::string text;
    std::function<void(bool)> answered;  // a question's; empty for a notice
    std::function<void()> closed;        // a notice's
  };
  HWND owner_ = nullptr;
  std::deque<Queued> queued_;
};

}  // namespace rc
