// Placeholder: replaced when this subsystem lands.
#include "shell/Form1.h"

namespace rc {

void Form1::WriteHistoryFile() {}
void Form1::ReadHistoryFile() {}

}  // namespace rc
