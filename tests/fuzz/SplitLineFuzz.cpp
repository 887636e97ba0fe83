// Any line: at most fifteen fields, none holding a comma or a blank at either end.
#include <cstdlib>

#include "fuzz/FuzzForm.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  rc::Form1& form = rc::fuzz::Form().form();
  form.LineText.assign(reinterpret_cast<const char*>(data), size);
  form.SplitLine();
  for (size_t i = 0; i < form.LineFields.size(); ++i) {
    const std::string& field = form.LineFields[i];
    if (i >= 15 && !field.empty()) std::abort();
    if (field.find(',') != std::string::npos) std::abort();
    if (!field.empty() && (field.front() == ' ' || field.back() == ' ')) std::abort();
  }
  return 0;
}
