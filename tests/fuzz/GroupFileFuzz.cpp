// Any bytes as a stored start list: read without a crash, rows stay 0..199.
#include "fuzz/FuzzForm.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  rc::test::TestForm& t = rc::fuzz::Form();
  rc::test::WriteBytes(t.folder.Path() / "UserData" / "Fuzz.txt",
                       std::string(reinterpret_cast<const char*>(data), size));
  t->GroupFileName = "Fuzz.txt";
  for (auto& row : t->AthleteTable) row = {};
  t.dialogs.answers.clear();
  t->ReadGroupFile();
  t.dialogs.messages.clear();
  return 0;
}
