// The memory stream decoder, on hand-made uploads.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "decode/MemoryDecoder.h"

namespace rc::test {
namespace {

using Bytes = std::vector<uint8_t>;
// The receive ring as the link fills it: the index advances before each byte
// and wraps from 4095 to 0.
using ReceiveRing = std::array<uint8_t, kRingSize>;

Bytes Marker(uint8_t byte) { return Bytes(6, byte); }
Bytes Be32(uint32_t v) { return {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)}; }

// seq, athlete, carried, K, test, kind, then the payload.
Bytes Record(uint8_t seq, uint8_t athlete, uint8_t count, uint8_t test, uint8_t kind, const Bytes& payload = {},
             uint8_t carried = 0) {
  Bytes bytes{seq, athlete, carried, count, test, kind};
  bytes.insert(bytes.end(), payload.begin(), payload.end());
  return bytes;
}

Bytes Stamps(std::initializer_list<uint32_t> ticks) {
  Bytes bytes;
  for (uint32_t t : ticks) {
    Bytes b = Be32(t);
    bytes.insert(bytes.end(), b.begin(), b.end());
  }
  return bytes;
}

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Header, the records with separators between them, the end marker.
Bytes Upload(std::initializer_list<Bytes> records) {
  Bytes all = Marker(253);
  bool first = true;
  for (const Bytes& record : records) {
    if (!first) all = Join({all, Marker(254)});
    all = Join({all, record});
    first = false;
  }
  return Join({all, Marker(255)});
}

// A table whose count shows whether an upload set it.
struct Tables : ResultsTable {
  Tables() { count = -1; }
};

// The bytes received since the reset: ring positions 1..writeIndex.
std::span<const uint8_t> Received(const ReceiveRing& ring, uint16_t writeIndex) {
  return {ring.data() + 1, writeIndex};
}

// Stores the stream from position `from` on, as the link does after a reset.
struct Ring {
  explicit Ring(const Bytes& stream, int from = 1) {
    for (size_t i = 0; i < stream.size(); ++i) bytes[(from + i) & 0xFFF] = stream[i];
    writeIndex = static_cast<uint16_t>((from + stream.size() - 1) & 0xFFF);
  }
  DecodedUpload Decode(Tables& tables) const {
    DecodedUpload upload = DecodeUpload(Received(bytes, writeIndex));
    ApplyUpload(upload, tables);
    return upload;
  }
  ReceiveRing bytes{};
  uint16_t writeIndex = 0;
};

// A ring that still holds an earlier upload, reset for the next one: its
// bytes arrive one at a time, as the link stores them.
struct ReusedRing {
  explicit ReusedRing(const Bytes& previous) {
    std::copy_n(previous.begin(), std::min(previous.size(), bytes.size()), bytes.begin());
  }
  void Receive(uint8_t byte) {
    writeIndex = static_cast<uint16_t>((writeIndex + 1) & 0xFFF);
    bytes[writeIndex] = byte;
  }
  ReceiveRing bytes{};
  uint16_t writeIndex = 0;
};

std::vector<int32_t> Row(const Tables& t, int row, int columns = 10) {
  std::vector<int32_t> values;
  for (int c = 0; c < columns; ++c) values.push_back(t.values(c, row));
  return values;
}

TEST(TicksToMilliseconds, TimersOwnRounding) {
  std::pair<uint32_t, int32_t> cases[] = {{0, 0},         {1, 1},         {4096, 126},  {8192, 250},
                                          {32768, 1000},  {32769, 1001},  {65536, 2000}, {4294967295u, 131072000}};
  for (auto [ticks, ms] : cases) EXPECT_EQ(TicksToMilliseconds(ticks), ms) << ticks;
}

TEST(Decoder, TwoRecordsGiveTwoRowsAndTheLastSequenceNumber) {
  Tables t;
  Ring ring(Upload({Record(1, 12, 0, 3, 2, {9}, 77), Record(2, 13, 0, 4, 8, {0x01, 0x2C})}));
  DecodedUpload upload = ring.Decode(t);
  EXPECT_TRUE(upload.complete);
  EXPECT_EQ(t.count, 2);
  const int16_t keys1[] = {1, 12, 77, 0, 3, 2}, keys2[] = {2, 13, 0, 0, 4, 8};
  for (int c = 0; c < 6; ++c) {
    EXPECT_EQ(t.keys(c, 1), keys1[c]);
    EXPECT_EQ(t.keys(c, 2), keys2[c]);
  }
  EXPECT_EQ(t.values(0, 1), 9);
  EXPECT_EQ(t.values(0, 2), 300);
}

TEST(Decoder, StartHeaderMustBeginAtPosition95OrLower) {
  Bytes upload = Upload({Record(1, 5, 0, 0, 2, {4})});
  for (auto [leading, found] : {std::pair{94, true}, std::pair{95, false}}) {
    Tables t;
    Ring ring(Join({Bytes(leading, 0x11), upload}));  // header at position leading + 1
    EXPECT_EQ(ring.Decode(t).complete, found) << leading;
    EXPECT_EQ(t.count, found ? 1 : -1);
  }
}

TEST(Decoder, IncompleteUploadChangesNothing) {
  Bytes upload = Upload({Record(1, 5, 0, 0, 2, {4})});
  upload.resize(upload.size() - 1);  // the last end-marker byte has not arrived
  Tables t;
  EXPECT_FALSE(Ring(upload).Decode(t).complete);
  EXPECT_EQ(t.keys(0, 1), 0);
}

TEST(Decoder, TimedRecords) {
  struct Case {
    const char* what;
    Bytes record;
    std::vector<int32_t> columns;  // 0..9 after the finish is put first
  } cases[] = {
      {"K = 0: zeros", Record(1, 1, 0, 0, 1, Stamps({5000})), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"stamps 0, 32768, 65536, 98304", Record(1, 1, 3, 0, 1, Stamps({0, 32768, 65536, 98304})),
       {3000, 1000, 2000, 0, 0, 0, 0, 0, 0, 0}},
      {"kind 3 alike, intervals from converted stamps", Record(1, 1, 2, 0, 3, Stamps({32769, 65536, 98304})),
       {1999, 999, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"K = 9: finish and eight splits",
       Record(1, 1, 9, 0, 1, Stamps({0, 32768, 65536, 98304, 131072, 163840, 196608, 229376, 262144, 294912})),
       {9000, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 0}},
      {"K = 12: ten stamps read",
       Record(1, 1, 12, 0, 1,
              Stamps({0, 32768, 65536, 98304, 131072, 163840, 196608, 229376, 262144, 294912, 9999999, 9999999,
                      9999999})),
       {9000, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 0}},
      {"a stamp below the start: no value above zero, left as it is", Record(1, 1, 2, 0, 1, Stamps({65536, 0, 32768})),
       {-2000, -1000, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Tables t;
    for (int column = 0; column < 10; ++column) t.values(column, 1) = 0;
    Ring(Upload({c.record, Record(2, 9, 0, 0, 2, {1})})).Decode(t);
    EXPECT_EQ(Row(t, 1), c.columns);
    EXPECT_EQ(t.values(0, 2), 1);  // what follows the record is still found
  }
}

TEST(Decoder, DirectValuesWithTwoSlots) {
  Tables t;
  for (int column = 0; column < 10; ++column) t.values(column, 1) = 99;
  // Slot 0 a 32-bit value; slots 1 and 2 hold 16-bit values in their first two bytes.
  Ring(Upload({Record(1, 4, 2, 6, 4, Join({Be32(70000), {0x00, 0x19, 0xAA, 0xBB}, {0x01, 0x00, 0xCC, 0xDD}}))}))
      .Decode(t);
  EXPECT_EQ(Row(t, 1), (std::vector<int32_t>{70000, 25, 256, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(Decoder, AmountsKeepTheOtherColumns) {
  Tables t;
  for (int column = 0; column < 10; ++column) t.values(column, 1) = t.values(column, 2) = 50 + column;
  Ring(Upload({Record(1, 4, 0, 1, 2, {200}), Record(2, 4, 0, 1, 8, {0xFF, 0xFE})})).Decode(t);
  EXPECT_EQ(Row(t, 1), (std::vector<int32_t>{200, 51, 52, 53, 54, 55, 56, 57, 58, 59}));
  EXPECT_EQ(Row(t, 2), (std::vector<int32_t>{65534, 51, 52, 53, 54, 55, 56, 57, 58, 59}));
}

TEST(Decoder, OtherKindsStoreTheirKeysOnly) {
  Tables t;
  t.values(0, 1) = 0;
  t.values(1, 1) = 700;
  Ring(Upload({Record(1, 4, 5, 1, 6), Record(2, 4, 0, 1, 2, {3})})).Decode(t);
  EXPECT_EQ(t.keys(5, 1), 6);
  EXPECT_EQ(t.values(0, 1), 700);  // no values written, but the finish is put first as for a timed run
  EXPECT_EQ(t.values(1, 1), 0);
  EXPECT_EQ(t.values(0, 2), 3);
}

TEST(Decoder, SequenceNumbersNameTheRows) {
  Tables t;
  Ring(Upload({Record(5, 50, 0, 0, 2, {5}), Record(3, 30, 0, 0, 2, {3}), Record(4, 40, 0, 0, 2, {4})})).Decode(t);
  EXPECT_EQ(t.count, 4);
  for (int row : {3, 4, 5}) {
    EXPECT_EQ(t.keys(1, row), row * 10);
    EXPECT_EQ(t.values(0, row), row);
  }
}

TEST(Decoder, SequenceAbove199EndsTheDecoding) {
  Tables t;
  t.keys(1, 3) = 0;
  Ring(Upload({Record(1, 10, 0, 0, 2, {1}), Record(200, 20, 0, 0, 2, {2}), Record(3, 30, 0, 0, 2, {3})})).Decode(t);
  EXPECT_EQ(t.count, 1);
  EXPECT_EQ(t.keys(1, 3), 0);

  Tables first;
  Ring(Upload({Record(255, 20, 0, 0, 2, {2}), Record(3, 30, 0, 0, 2, {3})})).Decode(first);
  EXPECT_EQ(first.count, -1);
  EXPECT_EQ(first.keys(1, 3), 0);
}

TEST(Decoder, SequenceZeroIsSkippedAndDecodingGoesOn) {
  Tables t;
  DecodedUpload upload =
      Ring(Upload({Record(0, 10, 0, 0, 2, {1}), Record(2, 20, 0, 0, 2, {2}), Record(0, 30, 0, 0, 2, {3})})).Decode(t);
  ASSERT_EQ(upload.records.size(), 1u);
  EXPECT_EQ(upload.records[0].row, 2);
  EXPECT_EQ(t.count, 2);
}

TEST(Decoder, BytesBeforeTheNextSeparatorAreSkipped) {
  Tables t;
  Bytes stream = Upload({Join({Record(1, 10, 0, 0, 2, {1}), Bytes{0xFE, 0xFE, 0x00, 0x07, 0xFD}}),
                         Record(2, 20, 1, 0, 1, Stamps({0, 32768}))});
  Ring(stream).Decode(t);
  EXPECT_EQ(t.count, 2);
  EXPECT_EQ(t.values(0, 2), 1000);
}

TEST(Decoder, PayloadEndingIn254IsNotTakenForASeparator) {
  struct Case {
    const char* what;
    Bytes record;
    int32_t value;
  } cases[] = {
      {"one-byte amount 254", Record(1, 1, 0, 0, 2, {0xFE}), 254},
      {"16-bit amount 1022", Record(1, 1, 0, 0, 8, {0x03, 0xFE}), 1022},
      {"direct values, last slot ending in 254s", Record(1, 1, 1, 0, 4, Join({Be32(5), {0x00, 0xFE, 0xFE, 0xFE}})), 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Tables t;
    Ring(Upload({c.record, Record(2, 2, 0, 0, 2, {7}), Record(3, 3, 0, 0, 2, {8})})).Decode(t);
    EXPECT_EQ(t.values(0, 1), c.value);
    EXPECT_EQ(t.values(0, 2), 7);
    EXPECT_EQ(t.values(0, 3), 8);
    EXPECT_EQ(t.count, 3);
  }
}

TEST(Decoder, RecordReachingPastTheRingEndIsDropped) {
  // A garbled upload: the end marker early, then a separator near the end of
  // the ring whose record would need bytes beyond position 4095.
  Bytes stream = Upload({Record(1, 10, 0, 0, 2, {1})});
  size_t separatorAt = 4080;  // ring position
  stream.resize(separatorAt - 1, 0);
  stream = Join({stream, Marker(254), Record(2, 20, 9, 0, 1, Stamps({0, 1}))});
  stream.resize(4095, 0x33);
  Tables t;
  t.keys(0, 2) = -1;
  Ring ring(stream);
  ASSERT_EQ(ring.bytes[separatorAt], 254);
  ring.Decode(t);
  EXPECT_EQ(t.count, 1);
  EXPECT_EQ(t.keys(0, 2), -1);

  // A separator at 4090 is still found; its record would start at 4096.
  Bytes head = Upload({Record(1, 10, 0, 0, 2, {1})});
  Ring late(Join({head, Bytes(4089 - head.size(), 0), Marker(254)}));
  ASSERT_EQ(late.writeIndex, 4095);
  ASSERT_EQ(late.bytes[4090], 254);
  Tables u;
  EXPECT_TRUE(late.Decode(u).complete);
  EXPECT_EQ(u.count, 1);
}

TEST(Decoder, BytesOfAnEarlierUploadAreNeverRead) {
  // The 65535 puts two 255s where an earlier end marker may go on; the
  // timed record is the one a stale tail would garble.
  const Bytes next = Upload({Record(1, 10, 0, 0, 8, {0xFF, 0xFF}),
                             Record(2, 20, 3, 0, 1, Stamps({0, 32768, 65536, 98304})), Record(3, 30, 0, 0, 2, {7})});
  Bytes longer = Upload({Record(1, 10, 0, 0, 8, {0xFF, 0xFF}), Record(2, 20, 3, 0, 1, Stamps({0, 32768, 65536, 98304})),
                         Record(3, 30, 0, 0, 8, {0x01, 0x02})});  // its end marker one byte later
  longer.insert(longer.begin(), 0);                                // stored from position 1
  Bytes earlyEnd(1, 0);  // a short upload whose end marker follows the 65535's two bytes
  earlyEnd = Join({earlyEnd, Marker(253), Record(1, 10, 0, 0, 8, {0xFF}), Marker(255)});
  Bytes headerAt0 = Bytes(kRingSize, 0x11);
  headerAt0[0] = 253;  // left by an upload that wrapped past the end of the ring
  struct Case {
    const char* what;
    Bytes previous;
  } cases[] = {
      {"a longer upload", longer},
      {"an upload ending where the new one goes on", earlyEnd},
      {"255s everywhere", Bytes(kRingSize, 255)},
      {"a header byte at position 0", headerAt0},
  };
  const std::pair<int, int32_t> expected[] = {{1, 65535}, {2, 3000}, {3, 7}};  // row, column 0
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ReusedRing ring(c.previous);
    for (size_t arrived = 0; arrived < next.size(); ++arrived) {
      EXPECT_FALSE(DecodeUpload(Received(ring.bytes, ring.writeIndex)).complete) << arrived << " bytes arrived";
      ring.Receive(next[arrived]);
    }
    DecodedUpload upload = DecodeUpload(Received(ring.bytes, ring.writeIndex));
    ASSERT_TRUE(upload.complete);
    Tables t;
    ApplyUpload(upload, t);
    ASSERT_EQ(upload.records.size(), std::size(expected));
    for (auto [row, value] : expected) {
      EXPECT_EQ(t.keys(1, row), row * 10);
      EXPECT_EQ(t.values(0, row), value) << row;
    }
    EXPECT_EQ(t.count, 3);
  }
}

TEST(Decoder, RecordWhoseBytesHaveNotAllArrivedIsNotDecoded) {
  // Six 255s inside the stamps end the end-marker search while the rest of
  // the record is still on its way; the ring behind it holds older bytes.
  Bytes record = Record(1, 10, 1, 0, 1, Stamps({0x00FFFFFF, 0xFFFFFF00}));
  Bytes previous(kRingSize, 0x11);
  ReusedRing ring(previous);
  Bytes head = Join({Marker(253), record});
  head.resize(head.size() - 1);  // the last stamp byte is still to come
  for (uint8_t byte : head) ring.Receive(byte);
  DecodedUpload upload = DecodeUpload(Received(ring.bytes, ring.writeIndex));
  EXPECT_TRUE(upload.complete);
  EXPECT_TRUE(upload.records.empty());
  EXPECT_FALSE(upload.resultCount);

  // The same bytes once all have arrived: the record is read from them.
  ring.Receive(0x00);
  upload = DecodeUpload(Received(ring.bytes, ring.writeIndex));
  ASSERT_EQ(upload.records.size(), 1u);
  EXPECT_EQ(upload.records[0].values[0], TicksToMilliseconds(0xFFFFFF00) - TicksToMilliseconds(0x00FFFFFF));
}

TEST(PlaceFinishFirst, LargestValueFirstThenTheOthersInOrder) {
  struct Case {
    std::vector<int32_t> before, after;  // columns 0..8
  } cases[] = {
      {{1234, 2468, 3600, 0, 0, 0, 0, 0, 0}, {3600, 1234, 2468, 0, 0, 0, 0, 0, 0}},
      {{5, 9, 9, 0, 0, 0, 0, 0, 0}, {9, 5, 0, 9, 0, 0, 0, 0, 0}},  // equal values: the earlier wins
      {{1, 2, 3, 4, 5, 6, 7, 8, 9}, {9, 1, 2, 3, 4, 5, 6, 7, 8}},
      {{9, 2, 3, 4, 5, 6, 7, 8, 1}, {9, 0, 2, 3, 4, 5, 6, 7, 8}},  // the old column 8 is lost
      {{0, -5, 0, 0, 0, 0, 0, 0, 0}, {0, -5, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    ValueTable times{};
    for (int column = 0; column < 9; ++column) times(column, 7) = c.before[column];
    times(9, 7) = 42;
    PlaceFinishFirst(times, 7);
    for (int column = 0; column < 9; ++column) EXPECT_EQ(times(column, 7), c.after[column]) << column;
    EXPECT_EQ(times(9, 7), 42);
  }
}

TEST(Decoder, RowsTheUploadDoesNotMentionKeepTheirValues) {
  Tables t;
  t.keys(5, 9) = 1;  // a timed row left from a results history, finish already first
  for (int column = 0; column < 9; ++column) t.values(column, 9) = 9000 - column * 1000;
  Ring(Upload({Record(1, 10, 1, 0, 1, Stamps({0, 32768}))})).Decode(t);
  EXPECT_EQ(Row(t, 9, 9), (std::vector<int32_t>{9000, 8000, 7000, 6000, 5000, 4000, 3000, 2000, 1000}));
}

}  // namespace
}  // namespace rc::test
