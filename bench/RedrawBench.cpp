// One full redraw of the result table: headings plus a page of 31 rows
// formatted on the fly from a table of 199 rows, as a page button draws it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "files/FileIO.h"
#include "files/GroupFormat.h"
#include "shell/Form1.h"
#include "shell/StoredFiles.h"
#include "support/Fakes.h"

namespace {

namespace fs = std::filesystem;

const char* const kHistory = "Bench_01-15-2024_10_05_AM_.txt";

struct Bench {
  fs::path folder = fs::temp_directory_path() / ("rc-redraw-bench-" + std::to_string(std::random_device{}()));
  rc::test::FakeDialogs dialogs;
  rc::test::FakeClock clock;
  rc::test::FakeMetrics metrics;
  rc::test::FakePrinter printer;
  rc::test::NoDevices hid;
  std::unique_ptr<rc::Form1> form;
  rc::Control* page = nullptr;

  Bench(int splitPage, int position) {
    rc::StartList list;
    for (int a = 0; a < rc::kAthleteRows; ++a) {
      list.athletes[static_cast<size_t>(a)] = {std::to_string(a), "Athlete name number " + std::to_string(a), "", "", "",
                                               "", ""};
    }
    for (int k = 0; k < rc::kTestCount; ++k) list.testNames[static_cast<size_t>(k)] = "Forty metre shuttle run " + std::to_string(k);
    rc::ResultsTable table;
    for (int r = 1; r <= rc::kMaxResultRows; ++r) {
      table.keys(0, r) = static_cast<int16_t>(r);
      table.keys(1, r) = static_cast<int16_t>(r);
      table.keys(3, r) = 8;
      table.keys(4, r) = static_cast<int16_t>(r % rc::kTestCount);
      table.keys(5, r) = 1;
      for (int c = 0; c <= 8; ++c) table.values(c, r) = 1000 * (c + 1) + r;
    }
    table.count = rc::kMaxResultRows;
    fs::create_directories(folder / "UserData");
    fs::create_directories(folder / "TimerData");
    rc::WriteFileReplacing((folder / "UserData" / "Bench.txt").string(),
                           rc::BuildGroupFileBytes("Bench.txt", "01-15-2024", list.testNames, list.athletes));
    rc::WriteFileReplacing((folder / "TimerData" / kHistory).string(),
                           rc::HistoryBytesOf(kHistory, "01-15-2024", table, list));
    form = std::make_unique<rc::Form1>(rc::FormPlatform{dialogs, clock, metrics, printer, hid, folder.string(), {}, false});
    form->Form_Load();
    form->Combo1.SetListIndexFromView(1);
    form->EventsOf(form->Combo1).click();
    form->Combo2.SetListIndexFromView(0);
    form->EventsOf(form->Combo2).click();
    page = splitPage == 1 ? &form->Command_Finish : &form->Command_Split;
    form->EventsOf(*page).click();
    form->VScroll1.SetValue(position);
  }
  ~Bench() {
    form.reset();
    std::error_code error;
    fs::remove_all(folder, error);
  }
};

void BM_DrawResultTable(benchmark::State& state) {
  Bench bench(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const auto click = bench.form->EventsOf(*bench.page).click;
  for (auto _ : state) {
    click();
    benchmark::DoNotOptimize(bench.form->Picture1.Items().data());
  }
  state.counters["items"] = static_cast<double>(bench.form->Picture1.Items().size());
  if (bench.form->Picture1.Items().size() < 100) state.SkipWithError("the table was not drawn");
}

// Finish page and split page, at the first and the last page of the table.
BENCHMARK(BM_DrawResultTable)
    ->ArgNames({"page", "position"})
    ->Args({1, 0})
    ->Args({1, 168})
    ->Args({2, 168})
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
