#include "base/MemoryImage.h"

namespace rc {

MemoryImageBuilder::MemoryImageBuilder() : bytes_(6, static_cast<char>(253)) {}

void MemoryImageBuilder::StartRecord(const RecordHeader& header, uint8_t count, uint8_t kind) {
  if (!firstRecord_) bytes_.append(6, static_cast<char>(254));
  firstRecord_ = false;
  for (uint8_t byte : {header.sequence, header.athlete, header.carried, count, header.testId, kind}) {
    bytes_.push_back(static_cast<char>(byte));
  }
}

void MemoryImageBuilder::Put(uint32_t value, int bytes) {
  for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) bytes_.push_back(static_cast<char>((value >> shift) & 0xFF));
}

MemoryImageBuilder& MemoryImageBuilder::TimedRun(const RecordHeader& header, const std::vector<uint32_t>& stamps,
                                                 uint8_t kind) {
  StartRecord(header, static_cast<uint8_t>(stamps.empty() ? 0 : stamps.size() - 1), kind);
  for (uint32_t stamp : stamps) Put(stamp, 4);
  return *this;
}

MemoryImageBuilder& MemoryImageBuilder::DirectValues(const RecordHeader& header, uint32_t first,
                                                     const std::vector<uint16_t>& more) {
  StartRecord(header, static_cast<uint8_t>(more.size()), 4);
  Put(first, 4);
  for (uint16_t value : more) {
    Put(value, 2);
    Put(0, 2);
  }
  return *this;
}

MemoryImageBuilder& MemoryImageBuilder::ByteAmount(const RecordHeader& header, uint8_t amount) {
  StartRecord(header, 0, 2);
  Put(amount, 1);
  return *this;
}

MemoryImageBuilder& MemoryImageBuilder::WordAmount(const RecordHeader& header, uint16_t amount) {
  StartRecord(header, 0, 8);
  Put(amount, 2);
  return *this;
}

MemoryImageBuilder& MemoryImageBuilder::Filler(size_t count, uint8_t byte) {
  bytes_.append(count, static_cast<char>(byte));
  return *this;
}

std::string MemoryImageBuilder::Finish() const { return bytes_ + std::string(6, static_cast<char>(255)); }

std::string SampleMemoryImage() {
  // Stamps count ticks of a free-running 32768 Hz clock, so runs start anywhere.
  return MemoryImageBuilder()
      .TimedRun({1, 1, 0, 0}, {1000000, 1104858, 1212006, 1331200})  // 3.2 s, 6.5 s, 10.1 s
      .TimedRun({2, 2, 0, 0}, {2000000, 2110100, 2225280, 2350000})
      .TimedRun({3, 3, 0, 0}, {3000000, 3401408}, 3)
      .TimedRun({4, 1, 0, 1}, {4000000, 4065536, 4131072, 4196608, 4262144, 4327680})
      .ByteAmount({5, 2, 0, 2}, 42)
      .WordAmount({6, 3, 0, 3}, 1234)
      .DirectValues({7, 1, 0, 4}, 12345, {25, 31})
      .Finish();
}

}  // namespace rc
