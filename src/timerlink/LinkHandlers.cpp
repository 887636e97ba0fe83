// Placeholder: replaced when this subsystem lands.
#include "shell/Form1.h"

namespace rc {

bool Form1::OpenTimerDevice() {
  MessUSB.SetText("USB Not Found ");
  return false;
}
void Form1::CloseTimerDevice() {}
void Form1::PollTimer() {}
void Form1::SendTimerCommand(uint8_t) {}
void Form1::Timer1_Timer() {}
void Form1::GetMemory_Click() {}

}  // namespace rc
