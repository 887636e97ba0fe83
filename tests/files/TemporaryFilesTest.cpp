// The program's temporary copies: their names, and the leftovers of a killed
// write removed at the next start once no running copy can still be writing them.
#include <gtest/gtest.h>

#include <chrono>

#include "files/FileTestSupport.h"
#include "files/TemporaryFiles.h"

namespace rc::test {
namespace {

namespace fs = std::filesystem;

// The program's temporary name is a dot, the file's name, a dot, the number as 16 lower-case hex
// digits and ".tmp"; 7 becomes "0000000000000007".
TEST(TemporaryFiles, OnlyTheProgramsOwnNamesAreTemporaryCopies) {
  EXPECT_EQ(TemporaryFileName("Team.txt", 0x0123456789abcdefULL), ".Team.txt.0123456789abcdef.tmp");
  EXPECT_EQ(TemporaryFileName("T", 7), ".T.0000000000000007.tmp");
  // Only that exact form counts as a temporary copy. Upper-case digits, 15 or 17 digits, a non-hex
  // digit, an empty file name, a missing leading dot or another ending are all rejected.
  const struct {
    const char* name;
    bool temporary;
  } cases[] = {
      {".Team.txt.0123456789abcdef.tmp", true},
      {".Team_01-15-2024_10_05_AM_.txt.ffffffffffffffff.tmp", true},
      {".T.0000000000000007.tmp", true},
      {".Team.txt.0123456789ABCDEF.tmp", false},  // the program writes lower case
      {".Team.txt.0123456789abcde.tmp", false},   // 15 digits
      {".Team.txt.0123456789abcdef0.tmp", false},
      {".Team.txt.0123456789abcdeg.tmp", false},
      {"..0123456789abcdef.tmp", false},  // no file's name
      {"Team.txt.0123456789abcdef.tmp", false},
      {".Team.txt.0123456789abcdef.tmp.txt", false},
      {".Team.txt.0123456789abcdef.TMP", false},
      {".Team.txt.tmp", false},
      {"Team.txt", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsTemporaryFileName(c.name), c.temporary) << c.name;
}

// Written that many minutes ago.
void Age(const fs::path& path, int minutes) {
  // Sets the modification time back on the same clock that file_time_type uses, so the clean-up
  // sees the file as that old.
  fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::minutes(minutes));
}

TEST(TemporaryFiles, LeftoversAnHourOldAreRemovedAndNothingElse) {
  TempFolder data;
  const std::string leftover = TemporaryFileName("Team.txt", 0xabc);
  // Each kept name misses one part of the temporary form, so it must stay however old it is.
  const std::vector<std::string> kept = {"Team.txt", ".Team.txt.tmp", "Team.txt.0000000000000abc.tmp",
                                         ".Team.txt.0000000000000ABC.tmp"};
  // "Other" gets the same files but is not one of the folders the program cleans, as checked at
  // the end.
  for (const fs::path& folder : {data.Path(), data.Path() / "Previous", data.Path() / "Raw", data.Path() / "Other"}) {
    fs::create_directories(folder);
    for (const std::string& name : kept) WriteBytes(folder / name, "x");
    WriteBytes(folder / leftover, "half a file");
    WriteBytes(folder / TemporaryFileName("Team.txt", 0xdef), "a running copy's write");
    for (const std::string& name : kept) Age(folder / name, 24 * 60);
    // 61 and 59 minutes sit on either side of the hour. A copy written less than an hour ago may
    // still be in a running copy's write, so it stays.
    Age(folder / leftover, 61);
    Age(folder / TemporaryFileName("Team.txt", 0xdef), 59);
  }

  RemoveLeftoverTemporaryFiles(data.Path().string());
  std::vector<std::string> stays = kept;
  stays.push_back(TemporaryFileName("Team.txt", 0xdef));
  std::sort(stays.begin(), stays.end());
  for (const char* folder : {"", "Previous", "Raw"}) {
    std::vector<std::string> names = FolderNames(data.Path() / folder);
    // The root also holds the three subfolders, so only files are compared.
    names.erase(std::remove_if(names.begin(), names.end(),
                               [&](const std::string& n) { return fs::is_directory(data.Path() / folder / n); }),
                names.end());
    EXPECT_EQ(names, stays) << folder;
  }
  EXPECT_TRUE(fs::exists(data.Path() / "Other" / leftover)) << "a folder the program does not write";
}

// A Previous that links elsewhere is not cleaned: the folder it points to is not the program's.
TEST(TemporaryFiles, NothingIsRemovedThroughALink) {
  TempFolder data, elsewhere;
  const std::string leftover = TemporaryFileName("Team.txt", 0xabc);
  WriteBytes(elsewhere.Path() / leftover, "x");
  Age(elsewhere.Path() / leftover, 24 * 60);
  std::error_code error;
  fs::create_directory_symlink(elsewhere.Path(), data.Path() / "Previous", error);
  // Making a symbolic link can be refused, for want of the right or support, so the test is
  // skipped, not failed.
  if (error) GTEST_SKIP() << "no symbolic links here: " << error.message();
  RemoveLeftoverTemporaryFiles(data.Path().string());
  // The leftover is a day old yet survives, so the clean-up did not follow Previous through the
  // link.
  EXPECT_TRUE(fs::exists(elsewhere.Path() / leftover));
}

}  // namespace
}  // namespace rc::test
