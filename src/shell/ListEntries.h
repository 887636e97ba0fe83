// A list box's entries brought up to the model's, the same in every front
// end: entries usually arrive one at a time, so those the box shows already
// stay and only the new ones are added; anything else refills it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace rc {

// How many of the entries shown stay: all of them when they begin the
// wanted list, else none.
size_t EntriesKept(const std::vector<std::string>& shown, const std::vector<std::string>& wanted);

}  // namespace rc
