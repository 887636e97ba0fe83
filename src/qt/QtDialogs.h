// Message boxes titled "DE Zirod", without an icon. Their nested event loop
// keeps the window's timer ticking while one is open.
#pragma once

#include <QPointer>
#include <QWidget>

#include "base/Platform.h"

namespace rc {

class QtDialogs : public Dialogs {
 public:
  // The boxes are centred over this window once it exists.
  void SetParent(QWidget* window) { parent_ = window; }
  void ShowMessage(const std::string& text) override;
  bool AskOkCancel(const std::string& text) override;
  void ShowMessageAfterTick(const std::string& text, std::function<void()> closed) override;
  void AskAfterTick(const std::string& text, std::function<void(bool)> answered) override;

 private:
  QPointer<QWidget> parent_;
};

}  // namespace rc
