// Any bytes as the bytes received after a memory request: the decoder never
// reads outside them, never fills a row outside 1..199 and leaves the count sane.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "decode/MemoryDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const rc::DecodedUpload upload = rc::DecodeUpload(std::span<const uint8_t>(data, size));
  for (const rc::DecodedRecord& record : upload.records) {
    if (record.row < 1 || record.row > rc::kMaxResultRows) std::abort();
  }
  rc::ResultsTable table;
  rc::ApplyUpload(upload, table);
  if (table.count < 0 || table.count > rc::kMaxResultRows) std::abort();
  if (!upload.complete && !upload.records.empty()) std::abort();
  return 0;
}
