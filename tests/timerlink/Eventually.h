// Waiting on the link thread in a test.
#pragma once

#include <chrono>
#include <thread>

namespace rc::test {

// Waits (generously: this checks behaviour, not speed) until done() holds.
template <typename Done>
bool Eventually(Done done, std::chrono::seconds limit = std::chrono::seconds(10)) {
  auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

}  // namespace rc::test
