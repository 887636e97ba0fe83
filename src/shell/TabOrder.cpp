#include "shell/TabOrder.h"

#include <algorithm>

namespace rc {

std::vector<Control*> TabOrder(const std::vector<Control*>& controls) {
  std::vector<Control*> stops;
  for (Control* control : controls) {
    if (control->TabIndex() >= 0) stops.push_back(control);
  }
  std::stable_sort(stops.begin(), stops.end(),
                   [](const Control* a, const Control* b) { return a->TabIndex() < b->TabIndex(); });
  return stops;
}

}  // namespace rc
