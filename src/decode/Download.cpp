// Placeholder: replaced when this subsystem lands.
#include "shell/Form1.h"

namespace rc {

void Form1::ProcessDownload() {}
void Form1::MakeHistoryFileName() {}

}  // namespace rc
