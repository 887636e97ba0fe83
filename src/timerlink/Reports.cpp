#include "timerlink/Reports.h"

#include <algorithm>

namespace rc {

Report MakeOutputReport(size_t length, uint8_t command) {
  Report report(std::max<size_t>(length, 3), 0);
  report[1] = 1;
  report[2] = command;
  return report;
}

Report MakeInputReport(size_t length, std::string_view data) {
  Report report(std::max<size_t>(length, 2), 0);
  size_t count = std::min({data.size(), kMaxReportData, report.size() - 2});
  report[1] = static_cast<uint8_t>(count);
  std::copy_n(data.begin(), count, report.begin() + 2);
  return report;
}

std::string_view ReportData(const Report& report) {
  if (report.size() < 2) return {};
  size_t count = std::min<size_t>(report[1] & 0x07, report.size() - 2);
  return {reinterpret_cast<const char*>(report.data() + 2), count};
}

void StoreReportBytes(ReceiveRingBytes& ring, uint16_t& writeIndex, const Report& report) {
  for (char byte : ReportData(report)) {
    writeIndex = static_cast<uint16_t>((writeIndex + 1) & 0x0FFF);
    ring[writeIndex] = static_cast<uint8_t>(byte);
  }
}

}  // namespace rc
