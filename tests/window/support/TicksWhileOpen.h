// How many ticks of the window's timer run while a message box is open: the
// next boxes stay open delayMs each, and each tick counts the Print button's
// blink down by one.
#pragma once

#include "window/support/WindowHarness.h"

namespace rc::test {

class TicksWhileOpen {
 public:
  TicksWhileOpen(WindowHarness& w, int delayMs) : w_(w) {
    Form1& form = w.form();
    form.PrintBlinkCount = 30000;
    w.messages.answerDelayMs = delayMs;
    w.messages.onOpen = [this, &form] { atOpen_ = form.PrintBlinkCount; };
    w.messages.beforeAnswer = [this, &form] { atAnswer_ = form.PrintBlinkCount; };
  }
  ~TicksWhileOpen() {
    w_.messages.answerDelayMs = 0;
    w_.messages.onOpen = nullptr;
    w_.messages.beforeAnswer = nullptr;
  }
  TicksWhileOpen(const TicksWhileOpen&) = delete;
  TicksWhileOpen& operator=(const TicksWhileOpen&) = delete;

  // While the last box was open.
  int Ticks() const { return atOpen_ - atAnswer_; }

 private:
  WindowHarness& w_;
  int atOpen_ = -1, atAnswer_ = -1;
};

}  // namespace rc::test
