// One Form1 over fake platform pieces, kept for a whole fuzzing run.
#pragma once

#include <cstddef>
#include <cstdint>

#include "support/TestForm.h"

namespace rc::fuzz {

inline test::TestForm& Form() {
  static test::TestForm* form = [] {
    auto* t = new test::TestForm();
    t->Load();
    return t;
  }();
  return *form;
}

}  // namespace rc::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
