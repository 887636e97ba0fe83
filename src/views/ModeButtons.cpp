// Placeholder: replaced when this subsystem lands.
#include "shell/Form1.h"

namespace rc {

void Form1::Command_SortRank_Click() {}
void Form1::SortData_Click() {}

}  // namespace rc
