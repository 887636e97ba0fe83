// Placeholder: replaced when this subsystem lands.
#include "shell/Form1.h"

namespace rc {

void Form1::DrawScreenLines() {}
void Form1::BuildStartListLines() {}
void Form1::Command_StartList_Click() {}

}  // namespace rc
