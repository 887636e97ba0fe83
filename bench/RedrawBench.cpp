// One full redraw of the result table: headings plus a page of 31 rows
// formatted on the fly from a table of 199 rows.
#include <benchmark/benchmark.h>

#include "shell/Form1.h"
#include "support/Fakes.h"

namespace {

struct Bench {
  rc::test::FakeDialogs dialogs;
  rc::test::FakeClock clock;
  rc::test::FakeMetrics metrics;
  rc::test::FakePrinter printer;
  rc::test::NoDevices hid;
  rc::Form1 form{rc::FormPlatform{dialogs, clock, metrics, printer, hid, "/nonexistent", {}, false}};

  Bench(int splitPage, int position) {
    for (int a = 0; a < rc::kAthleteRows; ++a) form.AthleteTable[a][1] = "Athlete name number " + std::to_string(a);
    for (int k = 0; k < rc::kTestCount; ++k) form.TestNames[k] = "Forty metre shuttle run " + std::to_string(k);
    for (int r = 1; r <= rc::kMaxResultRows; ++r) {
      form.ResultKeys(0, r) = static_cast<int16_t>(r);
      form.ResultKeys(1, r) = static_cast<int16_t>(r);
      form.ResultKeys(3, r) = 8;
      form.ResultKeys(4, r) = static_cast<int16_t>(r % rc::kTestCount);
      form.ResultKeys(5, r) = 1;
      for (int c = 0; c <= 8; ++c) form.ResultTimes(c, r) = 1000 * (c + 1) + r;
    }
    form.ResultCount = rc::kMaxResultRows;
    form.StartListShown = 0;
    form.SplitPage = splitPage;
    form.DrawResultTable();
    form.VScroll1.SetValue(position);
  }
};

void BM_DrawResultTable(benchmark::State& state) {
  Bench bench(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    bench.form.DrawResultTable();
    benchmark::DoNotOptimize(bench.form.Picture1.Items().data());
  }
  state.counters["items"] = static_cast<double>(bench.form.Picture1.Items().size());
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
