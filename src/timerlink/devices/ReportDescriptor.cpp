#include "timerlink/devices/ReportDescriptor.h"

#include <cstdint>
#include <map>
#include <vector>

namespace rc {
namespace {

// Short item prefixes with the size bits masked off.
constexpr uint8_t kOutput = 0x90;
constexpr uint8_t kReportSize = 0x74;
constexpr uint8_t kReportId = 0x84;
constexpr uint8_t kReportCount = 0x94;
constexpr uint8_t kPush = 0xA4;
constexpr uint8_t kPop = 0xB4;
constexpr uint8_t kLongItem = 0xFE;

struct Globals {
  uint32_t size = 0, count = 0, id = 0;
};

}  // namespace

std::optional<ReportLayout> ReadReportLayout(std::string_view descriptor) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(descriptor.data());
  const size_t length = descriptor.size();
  std::map<uint32_t, size_t> outputBits;  // by report ID
  std::vector<Globals> stack;
  Globals globals;
  bool numbered = false;

  for (size_t i = 0; i < length;) {
    uint8_t prefix = bytes[i];
    if (prefix == kLongItem) {
      if (i + 1 >= length) return std::nullopt;
      i += 3 + bytes[i + 1];
      continue;
    }
    size_t dataSize = (prefix & 3) == 3 ? 4 : (prefix & 3);
    if (i + 1 + dataSize > length) return std::nullopt;
    uint32_t value = 0;
    for (size_t k = 0; k < dataSize; ++k) value |= static_cast<uint32_t>(bytes[i + 1 + k]) << (8 * k);
    switch (prefix & 0xFC) {
      case kReportSize: globals.size = value; break;
      case kReportCount: globals.count = value; break;
      case kReportId:
        globals.id = value;
        numbered = true;
        break;
      case kPush: stack.push_back(globals); break;
      case kPop:
        if (!stack.empty()) {
          globals = stack.back();
          stack.pop_back();
        }
        break;
      case kOutput: outputBits[globals.id] += static_cast<size_t>(globals.size) * globals.count; break;
      default: break;
    }
    i += 1 + dataSize;
  }

  size_t longest = 0;
  for (const auto& [id, bits] : outputBits) longest = std::max(longest, (bits + 7) / 8);
  if (longest == 0) return std::nullopt;
  return ReportLayout{longest + 1, numbered};
}

}  // namespace rc
