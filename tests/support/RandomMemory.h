// Random timer memories of every shape the decoder meets: empty ones, gaps
// in the sequence numbers, records numbered 0 or of a kind the timer does
// not define, and each kind it does. Reproducible from the generator's seed.
// Values keep clear of six 255s in a row, so that no image ends early.
#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "base/MemoryImage.h"

namespace rc::test {

inline std::string RandomMemoryImage(std::mt19937& random) {
  MemoryImageBuilder image;
  if (random() % 6 == 0) return image.Finish();  // an empty memory
  const int records = 1 + static_cast<int>(random() % 12);
  int sequence = 0;
  for (int r = 0; r < records; ++r) {
    // Now and then a gap of a few numbers, and now and then a record numbered 0.
    sequence += random() % 4 == 0 ? 2 + static_cast<int>(random() % 3) : 1;
    const bool numberedZero = random() % 15 == 0;
    const RecordHeader header{static_cast<uint8_t>(numberedZero ? 0 : sequence), static_cast<uint8_t>(random() % 14),
                              static_cast<uint8_t>(random() % 3), static_cast<uint8_t>(random() % 10)};
    const uint32_t start = static_cast<uint32_t>(random() % 1000000);
    std::vector<uint32_t> stamps{start};
    for (int pass = static_cast<int>(random() % 5); pass > 0; --pass) {
      stamps.push_back(stamps.back() + 8192 + static_cast<uint32_t>(random() % 400000));
    }
    switch (random() % 6) {
      case 0:
        image.TimedRun(header, stamps, random() % 2 ? 1 : 3);
        break;
      case 1: {
        // A kind the timer does not define: its bytes are skipped.
        static const uint8_t unknown[] = {0, 5, 6, 7, 9, 77};
        image.TimedRun(header, stamps, unknown[random() % std::size(unknown)]);
        break;
      }
      case 2: {
        std::vector<uint16_t> more(random() % 4);
        for (uint16_t& value : more) value = static_cast<uint16_t>(random() % 6000);
        image.DirectValues(header, static_cast<uint32_t>(random() % 100000), more);
        break;
      }
      case 3:
        image.ByteAmount(header, static_cast<uint8_t>(random() % 250));
        break;
      default:
        image.WordAmount(header, static_cast<uint16_t>(random() % 3000));
        break;
    }
  }
  return image.Finish();
}

}  // namespace rc::test
