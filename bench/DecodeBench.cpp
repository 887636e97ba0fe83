// Decoding the largest upload: the three searches and every record of a
// full 4095-byte memory in the receive ring, as the download driver calls
// it on the tick that completes the upload.
#include <benchmark/benchmark.h>

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "FullMemoryImage.h"
#include "decode/MemoryDecoder.h"
#include "timerlink/Reports.h"

namespace rc {
namespace {

struct FullRing {
  std::array<uint8_t, kRingSize> ring{};
  uint16_t writeIndex = 0;
  // What the download driver decodes: ring positions 1..writeIndex.
  std::span<const uint8_t> Received() const { return {ring.data() + 1, writeIndex}; }

  // Stored report by report, as the link stores what it receives.
  FullRing() {
    const std::string image = FullMemoryImage();
    for (size_t at = 0; at < image.size(); at += kMaxReportData) {
      const std::string_view data = std::string_view(image).substr(at, kMaxReportData);
      StoreReportBytes(ring, writeIndex, MakeInputReport(kDefaultReportLength, data));
    }
  }
};

void BM_DecodeFullUpload(benchmark::State& state) {
  const FullRing full;
  size_t records = 0;
  for (auto _ : state) {
    DecodedUpload upload = DecodeUpload(full.Received());
    records = upload.records.size();
    benchmark::DoNotOptimize(upload);
  }
  if (!DecodeUpload(full.Received()).complete) state.SkipWithError("the full upload did not decode");
  state.counters["bytes"] = full.writeIndex;
  state.counters["records"] = static_cast<double>(records);
}

BENCHMARK(BM_DecodeFullUpload)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rc

BENCHMARK_MAIN();
