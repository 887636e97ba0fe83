// Placeholder: replaced when this subsystem lands.
#include "shell/Form1.h"

namespace rc {

void Form1::CheckFileExists(const std::string&) {}
void Form1::SplitLine() {}

}  // namespace rc
