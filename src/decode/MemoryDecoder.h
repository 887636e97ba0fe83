// The timer's memory stream: recognising a complete upload among the bytes
// received since the last request and turning its records into result rows.
// The decoding is a pure function of those bytes (as the link collected them,
// or as a raw copy in TimerData/Raw keeps them); applying it changes a table.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/Tables.h"

namespace rc {

inline constexpr uint8_t kStartHeaderByte = 253;
inline constexpr uint8_t kSeparatorByte = 254;
inline constexpr uint8_t kEndMarkerByte = 255;

// Whole milliseconds of a count of 1/32768 s ticks, exactly as the timer's
// own arithmetic gives them (the exact time plus a half, halves to even).
int32_t TicksToMilliseconds(uint32_t ticks);

struct DecodedRecord {
  int row = 0;  // the sequence number, 1..199
  std::array<int16_t, 6> keys{};
  std::array<int32_t, 10> values{};
  int valueColumns = 0;  // values 0..valueColumns-1 are written; the others stay as they are
};

struct DecodedUpload {
  bool complete = false;            // an end marker and a start header were found
  std::vector<DecodedRecord> records;  // in the order of the stream
  std::optional<int> resultCount;   // the sequence number of the last record decoded
};

// The three searches and the record decoding, working on one cursor.
class MemoryDecoder {
 public:
  // bytes[0] is the first byte received after the request (ring position 1).
  explicit MemoryDecoder(std::span<const uint8_t> bytes)
      : bytes_(bytes), writeIndex_(static_cast<int>(std::min<size_t>(bytes.size(), kRingSize - 1))) {}

  bool FindEndMarker();
  bool FindStartHeader();
  bool FindSeparator();
  // Decodes the record at the cursor; false when the decoding of the upload ends here.
  bool DecodeRecord(DecodedUpload& upload);
  void DecodeMemory(DecodedUpload& upload);

 private:
  bool Search(uint8_t marker, int first, int lastStart);
  // Positions count from 1, as in the receive ring the bytes come from: a
  // position p holds bytes_[p - 1], and only positions 1..writeIndex exist.
  bool Written(int from, int to) const { return from >= 1 && to <= writeIndex_; }
  uint8_t At(int position) const { return bytes_[static_cast<size_t>(position - 1)]; }
  uint32_t Number(int at, int bytes) const;

  std::span<const uint8_t> bytes_;
  int writeIndex_;
  int cursor_ = 0;
};

// The end-marker search, the start-header search and, when both succeed, the
// decoding of every record. At most the first 4095 bytes count, as many as
// the receive ring holds for one upload.
DecodedUpload DecodeUpload(std::span<const uint8_t> bytes);

// Puts the largest of the row's nine time values into column 0 and the others,
// in their order, into columns 1..8. A row with no value above zero stays as it is.
void PlaceFinishFirst(ValueTable& times, int row);

// Writes the decoded rows into the table, puts the finish first in each
// decoded timed row, and sets the result count.
void ApplyUpload(const DecodedUpload& upload, ResultsTable& table);

// The table an upload makes on its own: the decoded rows in an empty table.
// Rows it does not fill (a gap in the sequence numbers, the values of a
// record of a kind the timer does not define) stay empty: never laid over a
// table shown, so that what is stored of an upload depends on its bytes alone.
ResultsTable UploadTable(const DecodedUpload& upload);

// A complete upload with at least one row: one of an empty memory has none.
inline bool HoldsResults(const DecodedUpload& upload) { return upload.complete && !upload.records.empty(); }

}  // namespace rc
