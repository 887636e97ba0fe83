// Placeholder: replaced when this subsystem lands.
#include "shell/Form1.h"

namespace rc {

void Form1::Command_Enter_Click() {}

}  // namespace rc
