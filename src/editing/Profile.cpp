// Placeholder: replaced when this subsystem lands.
#include "shell/Form1.h"

namespace rc {

void Form1::ShowProfile() {}
void Form1::BuildProfileTable(double) {}

}  // namespace rc
