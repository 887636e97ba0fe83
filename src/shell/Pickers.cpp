// Placeholder: replaced when this subsystem lands.
#include "shell/Form1.h"

namespace rc {

void Form1::FillGroupList() {}
void Form1::FillHistoryList() {}
void Form1::ResetForNewGroup() {}
void Form1::ClearTestNames() {}
void Form1::Combo1_Click() {}
void Form1::Combo1_KeyUp(int, int) {}
void Form1::Combo2_Click() {}
void Form1::Combo2_KeyUp(int, int) {}

}  // namespace rc
