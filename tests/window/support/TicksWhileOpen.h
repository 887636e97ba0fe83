// How many ticks of the window's timer run while a message box is open: the
// next boxes stay open delayMs each. The ticks are counted by the Print
// button's blink, which each tick turns over: the start list on screen is
// printed first, which starts a blink of 20 ticks.
#pragma once

#include "shell/Form1.h"
#include "window/support/WindowHarness.h"

namespace rc::test {

class TicksWhileOpen {
 public:
  TicksWhileOpen(WindowHarness& w, int delayMs) : w_(w), print_(w.form().PrintC) {
    w.Click("PrintC");
    chained_ = print_.onChanged;
    lit_ = print_.BackColour();
    print_.onChanged = [this](Control& control) {
      if (control.BackColour() != lit_) ++turns_;
      lit_ = control.BackColour();
      if (chained_) chained_(control);
    };
    w.messages.answerDelayMs = delayMs;
    w.messages.onOpen = [this] { atOpen_ = turns_; };
    w.messages.beforeAnswer = [this] { atAnswer_ = turns_; };
  }
  ~TicksWhileOpen() {
    print_.onChanged = chained_;
    w_.messages.answerDelayMs = 0;
    w_.messages.onOpen = nullptr;
    w_.messages.beforeAnswer = nullptr;
  }
  TicksWhileOpen(const TicksWhileOpen&) = delete;
  TicksWhileOpen& operator=(const TicksWhileOpen&) = delete;

  // While the last box was open.
  int Ticks() const { return atAnswer_ - atOpen_; }

 private:
  WindowHarness& w_;
  Control& print_;
  std::function<void(Control&)> chained_;
  Colour lit_;
  int turns_ = 0, atOpen_ = -1, atAnswer_ = -1;
};

}  // namespace rc::test
