// Placeholder: replaced when this subsystem lands.
#include "shell/Form1.h"

namespace rc {

void Form1::WriteGroupFile() {}
void Form1::ReadGroupFile() {}

}  // namespace rc
