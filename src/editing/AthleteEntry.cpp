// Placeholder: replaced when this subsystem lands.
#include "shell/Form1.h"

namespace rc {

void Form1::StoreAthleteFromBoxes() {}
void Form1::FillAthleteBoxes() {}
void Form1::ClearAthleteBoxes() {}

}  // namespace rc
