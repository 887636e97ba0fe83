// Message boxes titled "DE Zirod", without an icon. Their nested event loop
// keeps the window's timer ticking while one is open.
#pragma once

#include <QPointer>
#include <QWidget>

#include "base/Platform.h"

namespace rc {

// The object names of the list box's dialog and list, for whoever drives the window from outside.
inline constexpr const char* kChoiceDialogName = "ChooseFromList";
inline constexpr const char* kChoiceListName = "Choices";

class QtDialogs : public Dialogs {
 public:
  // The boxes are centred over this window once it exists.
  void SetParent(QWidget* window) { parent_ = window; }
  void ShowMessage(const std::string& text) override;
  bool AskOkCancel(const std::string& text) override;
  void ShowMessageAfterTick(const std::string& text, std::function<void()> closed) override;
  void AskAfterTick(const std::string& text, std::function<void(bool)> answered) override;
  // A QDialog named kChoiceDialogName: the prompt, a list, OK and Cancel.
  std::optional<size_t> ChooseFromList(const std::string& prompt, const std::vector<std::string>& entries) override;

 private:
  QPointer<QWidget> parent_;
};

}  // namespace rc
