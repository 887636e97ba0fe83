// Placeholder: replaced when this subsystem lands.
#include "shell/Form1.h"

namespace rc {

void Form1::RedrawCurrentScreen() {}
void Form1::ComputeVisibleRange() {}
void Form1::DrawResultTable() {}
void Form1::DrawTableHeadings() {}
void Form1::DrawResultRow(int, int) {}
void Form1::VScroll1_Change() {}
void Form1::VScroll1_GotFocus() {}

}  // namespace rc
