// The largest memory the timer can upload, shared by the measurements.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/MemoryImage.h"

namespace rc {

inline constexpr size_t kFullUpload = 4095;

// Timed runs with splits up to the last place an end marker is looked for,
// and one byte after it: 4095 bytes, the most one upload can be.
inline std::string FullMemoryImage() {
  MemoryImageBuilder image;
  std::vector<uint32_t> stamps;
  for (uint32_t k = 0; k < 10; ++k) stamps.push_back(100000 + k * 40000);
  for (uint8_t seq = 1; image.Size() + 6 + 6 + 4 * stamps.size() <= 4088 - 6; ++seq) {
    image.TimedRun({seq, static_cast<uint8_t>(seq % 60), 0, static_cast<uint8_t>(seq % 10)}, stamps);
  }
  image.Filler(4088 - image.Size());
  return image.Finish() + std::string(1, '\0');
}

}  // namespace rc
