// A group's season on disk: ten histories of group "Sprinters" over two
// school years (one of them unreadable, some without athlete 7), a history
// of group "Sprinters_girls", an earlier version in TimerData/Previous and a
// file that is no history at all. Athlete 7 ran test 1 (times) and jumped in
// test 2 (amounts). The files are spelt out here, byte for byte.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace rc::test {

struct FixtureRow {
  int seq, athlete, carried, count, test, kind;
  std::vector<std::string> cells;  // as stored: finish or amount, then splits
};

// One stored row line: six numbers, nine cells, each followed by " , ".
inline std::string StoredRowLine(const FixtureRow& r) {
  std::string line;
  for (int key : {r.seq, r.athlete, r.carried, r.count, r.test, r.kind}) line += " " + std::to_string(key) + "  , ";
  for (size_t k = 0; k < 9; ++k) line += (k < r.cells.size() ? r.cells[k] : "") + " , ";
  return line + "\r\n";
}

inline std::string StoredHistory(const std::string& name, const std::vector<FixtureRow>& rows) {
  const std::string blanks = "         \r\n";
  std::string text = blanks + "Tamsel Timing  RI Vevadid Edarod\r\nLanguage\r\nGroup  =  " + name +
                     "\r\nDate  =  01-01-2026\r\n" + blanks + blanks + blanks + "START\r\n";
  for (const FixtureRow& r : rows) text += StoredRowLine(r);
  return text;
}

inline const char* const kSeasonGroup = "Sprinters";
inline const char* const kUnreadableHistory = "Sprinters_02-03-2026_10_00_AM_.txt";

// Written in no particular order: the season sorts them by the date and time in their names.
inline void WriteSeasonFixture(const std::filesystem::path& programFolder) {
  namespace fs = std::filesystem;
  const fs::path timerData = programFolder / "TimerData", userData = programFolder / "UserData";
  fs::create_directories(timerData / "Previous");
  fs::create_directories(userData);
  auto history = [&](const std::string& name, const std::vector<FixtureRow>& rows) {
    WriteBytes(timerData / name, StoredHistory(name, rows));
  };
  history("Sprinters_05-05-2026_3_00_PM_.txt", {{1, 7, 0, 2, 1, 4, {"12.050", "4.5", "8.0"}}});
  history("Sprinters_09-02-2025_4_30_PM_.txt",
          {{1, 7, 0, 1, 1, 1, {"12.500"}}, {2, 3, 0, 1, 1, 1, {"13.000"}}, {3, 7, 0, 1, 2, 8, {"410"}}});
  history("Sprinters_10-14-2025_09_05_AM_.txt", {{1, 7, 0, 1, 1, 1, {"12.100"}}});
  history("Sprinters_10-14-2025_09_05_AM_2.txt", {{1, 3, 0, 1, 1, 1, {"12.900"}}});
  history("Sprinters_11-20-2025_0_15_PM_.txt",
          {{1, 7, 0, 3, 1, 1, {"12.300", "4.100", "8.200"}}, {2, 7, 0, 1, 2, 8, {"425"}}});
  history("Sprinters_12-31-2025_11_59_PM_.txt", {{1, 7, 0, 1, 1, 3, {"11.950"}}, {2, 7, 0, 1, 2, 2, {"405"}}});
  history("Sprinters_01-08-2026_08_00_AM_.txt", {{1, 4, 0, 1, 1, 1, {"12.700"}}});
  WriteBytes(timerData / kUnreadableHistory, StoredHistory(kUnreadableHistory, {{1, 7, 0, 1, 1, 1, {"11.000"}}}) +
                                                  " x  ,  y  , \r\n");
  history("Sprinters_03-14-2026_09_05_AM_.txt",
          {{1, 7, 0, 1, 1, 1, {"11.950"}}, {2, 7, 0, 0, 1, 1, {""}}, {3, 7, 0, 1, 2, 8, {"440"}}});
  history("Sprinters_04-01-2026_2_45_PM_.txt", {{0, 7, 0, 1, 1, 8, {"17"}}, {1, 7, 0, 1, 1, 1, {"12.000"}}});
  // Not the group's season.
  history("Sprinters_girls_03-14-2026_09_05_AM_.txt", {{1, 7, 0, 1, 1, 1, {"9.999"}}});
  WriteBytes(timerData / "Previous" / "Sprinters_03-14-2026_09_05_AM__2026-03-15_10-00-00.txt",
             StoredHistory("Sprinters_03-14-2026_09_05_AM_.txt", {{1, 7, 0, 1, 1, 1, {"9.000"}}}));
  WriteBytes(timerData / "Sprinters_notes.txt", "START\r\n 1  ,  7  ,  0  ,  1  ,  1  ,  1  , 9.500 , \r\n");

  std::string group = "         \r\nTamsel Timing  RI Vevadid Edarod\r\nLanguage\r\nGroup  =  Sprinters.txt\r\n"
                      "Date  =  01-01-2026\r\n         \r\n         \r\n         \r\nSTART\r\n";
  for (const char* test : {"40 m dash", "Shuttle run", "Long jump", "", "", "", "", "", "", ""}) {
    group += std::string(test) + "\r\n";
  }
  group += "Sprinters.txt\r\n";
  group += " 3  , Lee Ray , 14 , , , , \r\n 7  , Kim Doe , 15 , , , , \r\n";
  WriteBytes(userData / "Sprinters.txt", group);
}

// The group chosen from the list, season entry switched on, and the season
// of athlete in test asked for with Enter (a Coach, support/Coach.h).
template <typename Coach>
void ShowSeasonOf(Coach& c, const std::string& athlete, const std::string& test) {
  c.PickGroup(std::string(kSeasonGroup) + ".txt");
  c.Press(c.form.Command_Season);
  c.Type(c.form.Text_Athlete, athlete);
  c.Type(c.form.Text_Name, test);
  c.Press(c.form.Command_Enter);
}

// Athlete 7 in test 1, oldest first: the histories, the values shown, the
// changes (by how much, in percent of the result before, better or worse)
// and the best ones. The score 17 typed under test 1 is listed but not
// compared: the test measures times.
struct SeasonLine {
  std::string date, history, value, change, percent, trend;
  bool best;
  bool measured = true;  // compared and charted
};
inline const std::vector<SeasonLine> kAthlete7Test1 = {
    {"09-02-2025", "Sprinters_09-02-2025_4_30_PM_.txt", "12.500", "", "", "", false},
    {"10-14-2025", "Sprinters_10-14-2025_09_05_AM_.txt", "12.100", "-0.400", "-3.2%", "BETTER", false},
    {"11-20-2025", "Sprinters_11-20-2025_0_15_PM_.txt", "12.300", "+0.200", "+1.7%", "WORSE", false},
    {"12-31-2025", "Sprinters_12-31-2025_11_59_PM_.txt", "11.950", "-0.350", "-2.8%", "BETTER", true},
    {"03-14-2026", "Sprinters_03-14-2026_09_05_AM_.txt", "11.950", "0.000", "0.0%", "SAME", true},
    {"04-01-2026", "Sprinters_04-01-2026_2_45_PM_.txt", "17", "", "", "", false, false},
    {"04-01-2026", "Sprinters_04-01-2026_2_45_PM_.txt", "12.000", "+0.050", "+0.4%", "WORSE", false},
    {"05-05-2026", "Sprinters_05-05-2026_3_00_PM_.txt", "12.050", "+0.050", "+0.4%", "WORSE", false},
};
// Athlete 7 in test 2: amounts, the highest best.
inline const std::vector<SeasonLine> kAthlete7Test2 = {
    {"09-02-2025", "Sprinters_09-02-2025_4_30_PM_.txt", "410", "", "", "", false},
    {"11-20-2025", "Sprinters_11-20-2025_0_15_PM_.txt", "425", "+15", "+3.7%", "BETTER", false},
    {"12-31-2025", "Sprinters_12-31-2025_11_59_PM_.txt", "405", "-20", "-4.7%", "WORSE", false},
    {"03-14-2026", "Sprinters_03-14-2026_09_05_AM_.txt", "440", "+35", "+8.6%", "BETTER", true},
};

}  // namespace rc::test
