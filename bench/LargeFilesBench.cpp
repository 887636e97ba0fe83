// Large and absurd start lists as a group pick meets them: the largest file
// the program reads (16 MB, one line of it unreadable, quoted in the message
// by its beginning) read and parsed, and a 50 MB file refused unread.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "files/FileIO.h"
#include "files/GroupFormat.h"
#include "files/HistoryFormat.h"
#include "shell/StoredFiles.h"

namespace {

namespace fs = std::filesystem;

struct Folder {
  fs::path path = fs::temp_directory_path() / ("rc-large-files-bench-" + std::to_string(std::random_device{}()));
  Folder() { fs::create_directories(path); }
  ~Folder() {
    std::error_code error;
    fs::remove_all(path, error);
  }
};

const std::string kHeader = "START\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\nTeam.txt\r\n 7 , Kim Doe , , , , , \r\n";

// The largest group file read: its last line unreadable and nearly all of it.
void BM_ReadTheLargestGroupFile(benchmark::State& state) {
  Folder folder;
  const std::string path = (folder.path / "Team.txt").string();
  rc::WriteFileReplacing(path, kHeader + std::string(rc::kLargestStoredFile - kHeader.size() - 12, 'x') + " , Long , \r\n");
  for (auto _ : state) {
    if (rc::IsTooLargeToRead(path)) state.SkipWithError("refused");
    const auto bytes = rc::ReadWholeFile(path);
    const rc::GroupFileContents contents = rc::ParseGroupFile(*bytes);
    benchmark::DoNotOptimize(rc::LeftOutLinesMessage("Team.txt", contents));
  }
}

// A 50 MB group file (or history) picked: refused by its size, unread.
void BM_RefuseA50MBFile(benchmark::State& state) {
  Folder folder;
  const std::string path = (folder.path / "Team.txt").string();
  rc::WriteFileReplacing(path, kHeader + std::string(50 << 20, 'x'));
  for (auto _ : state) benchmark::DoNotOptimize(rc::IsTooLargeToRead(path));
}

// The largest history read: 199 rows, then a line of nearly 16 MB that stops the reading.
void BM_ReadTheLargestHistory(benchmark::State& state) {
  Folder folder;
  const std::string path = (folder.path / "Team_01-15-2024_10_05_AM_.txt").string();
  std::vector<rc::HistoryLine> rows(rc::kMaxResultRows);
  for (size_t r = 0; r < rows.size(); ++r) rows[r].keys = {static_cast<int16_t>(r + 1), 3, 0, 1, 0, 1};
  const std::string stored = rc::BuildHistoryFileBytes("Team_01-15-2024_10_05_AM_.txt", "01-15-2024", rows);
  rc::WriteFileReplacing(path, stored + std::string(rc::kLargestStoredFile - stored.size(), 'x'));
  for (auto _ : state) {
    const auto bytes = rc::ReadWholeFile(path);
    benchmark::DoNotOptimize(rc::ParseHistoryFile(*bytes).rows.size());
  }
}

BENCHMARK(BM_ReadTheLargestGroupFile)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefuseA50MBFile)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadTheLargestHistory)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
