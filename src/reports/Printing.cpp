// Placeholder: replaced when this subsystem lands.
#include "shell/Form1.h"

namespace rc {

void Form1::PrintC_Click() {}
void Form1::PrintZozezovTable() {}
void Form1::PrintStartList() {}

}  // namespace rc
