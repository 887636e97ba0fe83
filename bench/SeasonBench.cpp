// A season over a full school year: Enter in season entry reads 200 histories
// of 199 rows each from the disk, picks one athlete's results in one test
// (200 rows), and draws the table's page and the chart.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>

#include "files/FileIO.h"
#include "files/HistoryFormat.h"
#include "shell/Form1.h"
#include "views/SeasonTable.h"
#include "support/Fakes.h"

namespace {

namespace fs = std::filesystem;

struct Bench {
  fs::path folder;
  rc::test::FakeDialogs dialogs;
  rc::test::FakeClock clock;
  rc::test::FakeMetrics metrics;
  rc::test::FakePrinter printer;
  rc::test::NoDevices hid;
  std::unique_ptr<rc::Form1> form;

  Bench() {
    folder = fs::temp_directory_path() / ("rc-season-bench-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder / "TimerData");
    fs::create_directories(folder / "UserData");
    rc::WriteFileReplacing((folder / "UserData" / "Team.txt").string(),
                           "START\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\nTeam.txt\r\n 7 , Kim Doe , , , , , \r\n");
    for (int h = 0; h < 200; ++h) {
      char name[64];
      std::snprintf(name, sizeof name, "Team_%02d-%02d-2026_10_00_AM_.txt", 1 + h / 28, 1 + h % 28);
      std::vector<rc::HistoryLine> rows(rc::kMaxResultRows);
      for (int r = 1; r <= rc::kMaxResultRows; ++r) {
        rc::HistoryLine& line = rows[static_cast<size_t>(r - 1)];
        // Athlete r % 50 in test (r / 50) % 10: athlete 7 runs test 1 once in each history.
        line.keys = {static_cast<int16_t>(r), static_cast<int16_t>(r % 50), 0, 3,
                     static_cast<int16_t>((r / 50) % 10), 1};
        line.cells[0] = std::to_string(10 + (h * 7 + r) % 5) + "." + std::to_string(100 + (h * 13) % 900);
        line.cells[1] = "3.250";
        line.cells[2] = "6.500";
      }
      rc::WriteFileReplacing((folder / "TimerData" / name).string(),
                             rc::BuildHistoryFileBytes(name, "01-01-2026", rows));
    }
    form = std::make_unique<rc::Form1>(
        rc::FormPlatform{dialogs, clock, metrics, printer, hid, folder.string(), {}, false});
    form->Form_Load();
    form->Combo1.SetListIndexFromView(1);
    form->EventsOf(form->Combo1).click();
    form->EventsOf(form->Command_Season).click();
    form->Text_Athlete.SetTextFromView("7");
    form->Text_Name.SetTextFromView("1");
  }
  ~Bench() {
    form.reset();
    std::error_code error;
    fs::remove_all(folder, error);
  }
};

void BM_SeasonOf200Histories(benchmark::State& state) {
  Bench bench;
  for (auto _ : state) {
    bench.form->EventsOf(bench.form->Command_Enter).click();
    benchmark::DoNotOptimize(bench.form->Picture1.Items().data());
  }
  // The season's rows scroll a page at a time: the scroll range tells how many there are.
  const int rows = bench.form->VScroll1.Max() + rc::kSeasonPageRows;
  state.counters["rows"] = rows;
  if (rows != 200) state.SkipWithError("the season did not find its 200 rows");
}

BENCHMARK(BM_SeasonOf200Histories)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
