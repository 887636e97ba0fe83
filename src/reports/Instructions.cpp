// Placeholder: replaced when this subsystem lands.
#include "shell/Form1.h"

namespace rc {

void Form1::Command_Instructions_Click() {}
void Form1::ShowInstructions() {}

}  // namespace rc
