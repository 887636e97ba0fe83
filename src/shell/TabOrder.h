// The order the Tab key moves the focus in, the same in every front end: the
// controls with a tab index, by that index (shell/ControlTable.h). The first
// is where the focus is when the window opens.
#pragma once

#include <vector>

#include "shell/Controls.h"

namespace rc {

std::vector<Control*> TabOrder(const std::vector<Control*>& controls);

}  // namespace rc
