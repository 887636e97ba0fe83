// Any ring contents and write index: the download never reads outside the
// ring, never fills a row outside 1..199 and leaves the counts sane.
#include <cstdlib>
#include <cstring>

#include "fuzz/FuzzForm.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  rc::Form1& form = rc::fuzz::Form().form();
  form.ReceiveRing.fill(0);
  form.RingWriteIndex = static_cast<uint16_t>((data[0] << 8 | data[1]) & 0x0FFF);
  size_t bytes = std::min<size_t>(size - 2, form.ReceiveRing.size());
  std::memcpy(form.ReceiveRing.data(), data + 2, bytes);
  form.DownloadPending = 0;  // unrequested: decoded and shown, never stored
  form.ProcessDownload();
  if (form.ResultCount < 0 || form.ResultCount > rc::kMaxResultRows) std::abort();
  if (form.RingWriteIndex > 4095) std::abort();
  return 0;
}
