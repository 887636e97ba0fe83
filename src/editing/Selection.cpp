// Placeholder: replaced when this subsystem lands.
#include "shell/Form1.h"

namespace rc {

void Form1::Picture1_MouseDown(int, int, double, double) {}
void Form1::Picture1_KeyUp(int, int) {}
void Form1::DrawSelection(int) {}
void Form1::DeleteResultLine() {}
void Form1::DeleteAthlete(int) {}

}  // namespace rc
