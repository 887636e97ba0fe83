// Uploads whose every value can be written down, and the stored files they
// must give, spelt out here independently of the program's own formatting.
// Timed runs are whole quarter seconds, exact in the timer's 1/32768 s ticks.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/MemoryImage.h"

namespace rc::test {

struct UploadRecord {
  int seq = 1, athlete = 0, test = 0;
  std::vector<int> passesMs;  // a timed run: the passes after the start in ms (multiples of 250), the finish last
  int amount = -1;            // an amount (record kind 8) instead, when not negative
};

inline UploadRecord Run(int seq, int athlete, int test, std::vector<int> passesMs) {
  return {seq, athlete, test, std::move(passesMs), -1};
}
inline UploadRecord Amount(int seq, int athlete, int test, int amount) { return {seq, athlete, test, {}, amount}; }

inline std::string MemoryImageOf(const std::vector<UploadRecord>& records) {
  constexpr uint32_t kTicksPerQuarterSecond = 8192;
  MemoryImageBuilder image;
  for (const UploadRecord& r : records) {
    RecordHeader header{static_cast<uint8_t>(r.seq), static_cast<uint8_t>(r.athlete), 0, static_cast<uint8_t>(r.test)};
    if (r.amount >= 0) {
      image.WordAmount(header, static_cast<uint16_t>(r.amount));
      continue;
    }
    // Each run starts somewhere on the timer's free-running clock.
    uint32_t start = kTicksPerQuarterSecond * static_cast<uint32_t>(400 + 100 * r.seq);
    std::vector<uint32_t> stamps{start};
    for (int ms : r.passesMs) stamps.push_back(start + kTicksPerQuarterSecond * static_cast<uint32_t>(ms / 250));
    image.TimedRun(header, stamps);
  }
  return image.Finish();
}

// 6250 ms as "6.250".
inline std::string Seconds(int ms) {
  char text[32];
  std::snprintf(text, sizeof text, "%d.%03d", ms / 1000, ms % 1000);
  return text;
}

// Cells 0..8 as the screen, the file and the printout show them: the finish
// (or the amount) first, then the splits in the order they were passed.
inline std::array<std::string, 9> CellsOf(const UploadRecord& r) {
  std::array<std::string, 9> cells{};
  if (r.amount >= 0) {
    cells[0] = std::to_string(r.amount);
    return cells;
  }
  cells[0] = Seconds(r.passesMs.back());
  for (size_t i = 0; i + 1 < r.passesMs.size(); ++i) cells[i + 1] = Seconds(r.passesMs[i]);
  return cells;
}

// One row line of a results history: six numbers, then the nine cells.
inline std::string HistoryLine(const std::array<int, 6>& keys, const std::array<std::string, 9>& cells) {
  std::string line;
  for (int key : keys) line += " " + std::to_string(key) + "  , ";
  for (const std::string& cell : cells) line += cell + " , ";
  return line + "\r\n";
}

inline std::string HistoryLineOf(const UploadRecord& r) {
  bool amount = r.amount >= 0;
  int count = amount ? 0 : static_cast<int>(r.passesMs.size());
  return HistoryLine({r.seq, r.athlete, 0, count, r.test, amount ? 8 : 1}, CellsOf(r));
}

// Lines 1 to 9 of both stored files.
inline std::string StoredHeader(const std::string& name, const std::string& date) {
  const std::string blanks = "         \r\n";
  return blanks + "Tamsel Timing  RI Vevadid Edarod\r\nLanguage\r\nGroup  =  " + name + "\r\nDate  =  " + date +
         "\r\n" + blanks + blanks + blanks + "START\r\n";
}

inline std::string HistoryFileOf(const std::string& name, const std::string& date,
                                 const std::vector<UploadRecord>& records) {
  std::string text = StoredHeader(name, date);
  for (const UploadRecord& r : records) text += HistoryLineOf(r);
  return text;
}

}  // namespace rc::test
