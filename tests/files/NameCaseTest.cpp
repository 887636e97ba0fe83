// Names compared as the file system compares them. On Windows "ab" and "AB"
// are one group file, so the histories of the one are those of the other:
// listed, read for the season and found by the same-upload question. On
// Linux they are two. These run on the native file system of each, and on
// Linux also through a view that compares names as Windows does.
#include <gtest/gtest.h>

#include "files/FileTestSupport.h"
#include "files/FileUtils.h"
#include "files/GroupHistories.h"
#include "files/HistoryNames.h"
#include "files/PreviousVersions.h"
#include "files/VersionFiles.h"

namespace rc::test {
namespace {

namespace fs = std::filesystem;

// The native file system, but comparing names without regard to case.
class CaseBlindView final : public ForwardingFileSystem {
 public:
  bool IgnoresCase() const override { return true; }
};

const char* const kLower = "ab_01-15-2024_10_05_AM_.txt";
const char* const kUpper = "AB_01-16-2024_11_30_AM_.txt";

// Two histories of group "ab", one stored as "ab" and one as "AB", each with
// its raw copy; and one of group "abc", which is no history of "ab".
void StoreHistories(const TempFolder& timer) {
  fs::create_directories(timer.Path() / "Raw");
  for (const char* name : {kLower, kUpper, "abc_01-17-2024_10_05_AM_.txt"}) {
    WriteBytes(timer.Path() / name, HistoryBytes(name, 2));
    std::string raw = name;
    WriteBytes(timer.Path() / "Raw" / (raw.substr(0, raw.size() - 4) + ".bin"), "upload of " + raw);
  }
}

void ExpectOneGroup(const TempFolder& timer) {
  const std::string folder = timer.Path().string();
  EXPECT_EQ(ListTextFiles(folder, "ab_"), (std::vector<std::string>{kLower, kUpper}));
  EXPECT_TRUE(IsHistoryNameOf(kUpper, "ab"));
  EXPECT_TRUE(IsHistoryNameOf(kLower, "AB"));
  const GroupHistories season = ReadGroupHistories(folder, "ab");
  ASSERT_EQ(season.read.size(), 2u);
  EXPECT_EQ(season.read[1].name, kUpper);
  EXPECT_EQ(HistoryOfSameUpload(folder, "ab", std::string("upload of ") + kUpper), kUpper);
  EXPECT_EQ(HistoryOfSameUpload(folder, "AB", std::string("upload of ") + kLower), kLower);
  EXPECT_TRUE(IsVersionOf("AB_2026-03-01_09-00-00_v1.TXT", "ab.txt"));
}

TEST(NameCase, OnWindowsTheHistoriesOfAbAreThoseOfAB) {
  TempFolder timer;
  StoreHistories(timer);
  if (Files().IgnoresCase()) {
    ExpectOneGroup(timer);  // Windows itself
    return;
  }
  CaseBlindView windowsLike;
  {
    ScopedFileSystem asOnWindows(windowsLike);
    ExpectOneGroup(timer);
  }
  // Linux: two groups.
  const std::string folder = timer.Path().string();
  EXPECT_EQ(ListTextFiles(folder, "ab_"), (std::vector<std::string>{kLower}));
  EXPECT_FALSE(IsHistoryNameOf(kUpper, "ab"));
  EXPECT_EQ(ReadGroupHistories(folder, "ab").read.size(), 1u);
  EXPECT_EQ(HistoryOfSameUpload(folder, "ab", std::string("upload of ") + kUpper), "");
  EXPECT_FALSE(IsVersionOf("AB_2026-03-01_09-00-00_v1.txt", "ab.txt"));
}

}  // namespace
}  // namespace rc::test
