// What the timer and the program exchange: its USB identity, the reports and
// the one command, and how a received report lands in the receive ring.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/Tables.h"

namespace rc {

using Report = std::vector<uint8_t>;
using ReceiveRingBytes = std::array<uint8_t, kRingSize>;

inline constexpr uint16_t kTimerVendorId = 0x04B4;
inline constexpr uint16_t kTimerProductId = 0x5500;
inline constexpr uint8_t kSendMemoryCommand = 254;
// Report ID, count byte and up to seven data bytes.
inline constexpr size_t kMaxReportData = 7;
inline constexpr size_t kDefaultReportLength = 9;
// Report ID 0, then 9600 as a little-endian 32-bit number, then setting code 3.
inline constexpr std::array<uint8_t, 6> kLinkSettingsReport = {0x00, 0x80, 0x25, 0x00, 0x00, 0x03};
// 9600 baud with ten bits a character.
inline constexpr double kTimerBytesPerSecond = 960.0;

// A zero-filled report of length bytes: report ID 0, one data byte, the command.
Report MakeOutputReport(size_t length, uint8_t command);

// An input report of length bytes carrying data (at most seven bytes, and no
// more than the length leaves room for).
Report MakeInputReport(size_t length, std::string_view data);

// The data bytes a report carries: the count byte's low three bits, cut to
// what the buffer actually holds.
std::string_view ReportData(const Report& report);

// Appends the report's data bytes: the index advances before each byte and
// wraps from 4095 to 0.
void StoreReportBytes(ReceiveRingBytes& ring, uint16_t& writeIndex, const Report& report);

}  // namespace rc
