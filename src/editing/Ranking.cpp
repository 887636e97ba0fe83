// Placeholder: replaced when this subsystem lands.
#include "shell/Form1.h"

namespace rc {

void Form1::RankTest() {}
void Form1::BuildRankTable(double) {}
void Form1::RankPass() {}
void Form1::SwapRankRows(int) {}

}  // namespace rc
