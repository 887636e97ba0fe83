// Placeholder: replaced when this subsystem lands.
#include "shell/Form1.h"

namespace rc {

void Form1::Command_TestZozezov_Click() {}
void Form1::Command_Finish_Click() {}
void Form1::Command_Split_Click() {}
void Form1::UpdateViewButtons() {}
void Form1::ShowAllZozezov() {}
void Form1::CopyZozezovToRankTables() {}

}  // namespace rc
