#include "decode/MemoryDecoder.h"

#include <algorithm>

#include "base/Numbers.h"

namespace rc {
namespace {

constexpr int kLastPosition = kRingSize - 1;
constexpr int kRecordHeaderBytes = 6;
constexpr int kMarkerBytes = 6;
constexpr int kLastStartHeaderPosition = 95;
constexpr int kLastEndMarkerPosition = 4089;
constexpr int kLastSeparatorPosition = 4090;
constexpr int kMaxSlots = 10;

}  // namespace

int32_t TicksToMilliseconds(uint32_t ticks) {
  double x = static_cast<double>(ticks) * 30.517578125;
  x = x / 100;
  x = x + 5;
  x = x / 10;
  return static_cast<int32_t>(RoundHalfEven(x));
}

uint32_t MemoryDecoder::Number(int at, int bytes) const {
  uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) value = (value << 8) | At(at + i);
  return value;
}

bool MemoryDecoder::Search(uint8_t marker, int first, int lastStart) {
  for (int p = first;;) {
    if (Written(p, p + kMarkerBytes - 1) &&
        std::all_of(bytes_.begin() + (p - 1), bytes_.begin() + (p - 1 + kMarkerBytes),
                    [marker](uint8_t b) { return b == marker; })) {
      cursor_ = p;
      return true;
    }
    ++p;
    if (!(p < writeIndex_ && p <= lastStart)) {
      cursor_ = p;
      return false;
    }
  }
}

bool MemoryDecoder::FindEndMarker() { return Search(kEndMarkerByte, 0, kLastEndMarkerPosition); }
bool MemoryDecoder::FindStartHeader() { return Search(kStartHeaderByte, 0, kLastStartHeaderPosition); }
bool MemoryDecoder::FindSeparator() { return Search(kSeparatorByte, cursor_, kLastSeparatorPosition); }

bool MemoryDecoder::DecodeRecord(DecodedUpload& upload) {
  const int c = cursor_;
  // A sequence number above 199 ends the upload, and so does a record that
  // would reach past the end of the ring or past the last byte received
  // (only a garbled upload has one).
  if (!Written(c, c + kRecordHeaderBytes - 1) || At(c) > kMaxResultRows) {
    cursor_ = kLastPosition;
    return false;
  }
  DecodedRecord record;
  record.row = At(c);
  for (int k = 0; k < kRecordHeaderBytes; ++k) record.keys[k] = At(c + k);
  const int count = record.keys[3];
  const int kind = record.keys[5];
  const int p = c + kRecordHeaderBytes;  // the payload

  // The separator search goes on from behind the whole payload: begun
  // inside it, an amount or value whose last bytes are 254 would join the
  // separator's bytes into a false one a byte or two early, and the decoding
  // would end at the misread record that follows.
  int lastRead = p - 1;
  int next = p;
  std::array<int32_t, kMaxSlots> scratch{};
  switch (kind) {
    case kKindByteAmount:
      lastRead = p;
      next = p + 1;
      break;
    case kKindWordAmount:
      lastRead = p + 1;
      next = p + 2;
      break;
    case kKindDirectValues: {
      int slots = std::min(count, kMaxSlots - 1);
      lastRead = slots == 0 ? p + 3 : p + 4 * slots + 1;
      next = p + 4 * (slots + 1);
      break;
    }
    default:
      if (kind == 1 || kind == 3) {
        int stamps = std::min(count, kMaxSlots - 1) + 1;
        lastRead = p + 4 * stamps - 1;
        next = p + 4 * stamps;
      }
      break;
  }
  if (!Written(c, lastRead)) {
    cursor_ = kLastPosition;
    return false;
  }

  switch (kind) {
    case kKindByteAmount:
      record.values[0] = At(p);
      record.valueColumns = 1;
      break;
    case kKindWordAmount:
      record.values[0] = static_cast<int32_t>(Number(p, 2));
      record.valueColumns = 1;
      break;
    case kKindDirectValues:
      scratch[0] = static_cast<int32_t>(Number(p, 4));
      for (int j = 1; j <= std::min(count, kMaxSlots - 1); ++j) scratch[j] = static_cast<int32_t>(Number(p + 4 * j, 2));
      for (int j = 0; j < kMaxSlots; ++j) record.values[j] = j <= count ? scratch[j] : 0;
      record.valueColumns = kMaxSlots;
      break;
    default:
      if (kind == 1 || kind == 3) {
        for (int j = 0; j <= std::min(count, kMaxSlots - 1); ++j) scratch[j] = TicksToMilliseconds(Number(p + 4 * j, 4));
        for (int j = 0; j <= 8; ++j) record.values[j] = j < count ? scratch[j + 1] - scratch[0] : 0;
        record.valueColumns = 9;
      }
      break;
  }
  cursor_ = next;
  // Rows are 1..199: a record numbered 0 has none, and the next one is read.
  if (record.row == 0) return true;
  upload.records.push_back(record);
  upload.resultCount = record.row;
  return true;
}

void MemoryDecoder::DecodeMemory(DecodedUpload& upload) {
  cursor_ += kMarkerBytes;
  if (!DecodeRecord(upload)) return;
  do {
    if (!FindSeparator()) return;
    cursor_ += kMarkerBytes;
    DecodeRecord(upload);
  } while (cursor_ < kLastPosition && cursor_ < writeIndex_);
}

DecodedUpload DecodeUpload(std::span<const uint8_t> bytes) {
  DecodedUpload upload;
  MemoryDecoder decoder(bytes);
  if (!decoder.FindEndMarker() || !decoder.FindStartHeader()) return upload;
  upload.complete = true;
  decoder.DecodeMemory(upload);
  return upload;
}

void PlaceFinishFirst(ValueTable& times, int row) {
  std::array<int32_t, 10> t{};  // t[1..9] = columns 0..8
  for (int i = 1; i <= 9; ++i) t[i] = times(i - 1, row);
  int best = 0, m = 0;
  for (int i = 1; i <= 9; ++i) {
    if (t[i] > best) {
      best = t[i];
      m = i;
    }
  }
  if (m == 0) return;
  times(0, row) = t[m];
  t[m] = 0;
  for (int column = 1; column <= 8; ++column) times(column, row) = t[column];
}

void ApplyUpload(const DecodedUpload& upload, ResultsTable& table) {
  KeyTable& keys = table.keys;
  ValueTable& times = table.values;
  std::array<bool, kMaxResultRows + 1> decoded{};
  for (const DecodedRecord& record : upload.records) {
    for (int k = 0; k < 6; ++k) keys(k, record.row) = record.keys[k];
    for (int column = 0; column < record.valueColumns; ++column) times(column, record.row) = record.values[column];
    decoded[record.row] = true;
  }
  // Only rows of this upload: rows it does not mention keep their values as they stand.
  for (int row = 1; row <= kMaxResultRows; ++row) {
    int kind = keys(5, row);
    if (decoded[row] && !IsAmountKind(kind) && kind != kKindDirectValues) {
      PlaceFinishFirst(times, row);
    }
  }
  if (upload.resultCount) table.count = *upload.resultCount;
}

ResultsTable UploadTable(const DecodedUpload& upload) {
  ResultsTable table;
  ApplyUpload(upload, table);
  return table;
}

}  // namespace rc
