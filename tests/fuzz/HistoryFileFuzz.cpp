// Any bytes as a stored results history: read without a crash and with the
// counts inside the table.
#include <cstdlib>

#include "fuzz/FuzzForm.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  rc::test::TestForm& t = rc::fuzz::Form();
  rc::test::WriteBytes(t.folder.Path() / "TimerData" / "Fuzz_01-15-2024_10_05_AM_.txt",
                       std::string(reinterpret_cast<const char*>(data), size));
  t->HistoryFileName = "Fuzz_01-15-2024_10_05_AM_.txt";
  t->ClearResultValues();
  t->ReadHistoryFile();
  t.dialogs.messages.clear();
  if (t->ResultCount < 0 || t->ResultCount > rc::kMaxResultRows) std::abort();
  if (t->RankCount < 0 || t->RankCount > rc::kMaxResultRows) std::abort();
  return 0;
}
