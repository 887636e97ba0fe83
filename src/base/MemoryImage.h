// Writes a timer memory image: the bytes the timer sends for the memory
// request. Used for the simulated timer's sample memory and the benchmark.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace rc {

struct RecordHeader {
  uint8_t sequence = 1;
  uint8_t athlete = 0;
  uint8_t carried = 0;
  uint8_t testId = 0;
};

class MemoryImageBuilder {
 public:
  MemoryImageBuilder();  // starts with the start header

  // Kind 1 or 3: the start stamp, then one stamp per later pass (ticks of 1/32768 s).
  MemoryImageBuilder& TimedRun(const RecordHeader& header, const std::vector<uint32_t>& stamps, uint8_t kind = 1);
  // Kind 4: a 32-bit value and up to nine 16-bit values.
  MemoryImageBuilder& DirectValues(const RecordHeader& header, uint32_t first, const std::vector<uint16_t>& more);
  MemoryImageBuilder& ByteAmount(const RecordHeader& header, uint8_t amount);
  MemoryImageBuilder& WordAmount(const RecordHeader& header, uint16_t amount);
  // Bytes that belong to no record; the decoder skips them.
  MemoryImageBuilder& Filler(size_t count, uint8_t byte = 0);

  size_t Size() const { return bytes_.size(); }
  // The image with its end marker.
  std::string Finish() const;

 private:
  void StartRecord(const RecordHeader& header, uint8_t count, uint8_t kind);
  void Put(uint32_t value, int bytes);

  std::string bytes_;
  bool firstRecord_ = true;
};

// A few athletes with timed runs and splits, a one-byte and a 16-bit amount,
// and a record of direct values.
std::string SampleMemoryImage();

}  // namespace rc
