// Replacing a stored file: what becomes of the old file's permissions.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "files/FileTestSupport.h"

namespace rc::test {
namespace {

namespace fs = std::filesystem;

mode_t ModeOf(const fs::path& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st.st_mode & 0777;
}

TEST(WriteFileReplacing, OldFilesModeDecidesAndStays) {
  struct Case {
    mode_t mode;
    bool replaced;
  } cases[] = {
      {0444, false},  // read-only for everyone: refused, even for root
      {0400, false},
      {0640, true},
      {0600, true},
      {0664, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::oct << c.mode);
    TempFolder folder;
    fs::path file = folder.Path() / "Sprinters.txt";
    WriteBytes(file, "old\r\n");
    ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);

    EXPECT_EQ(WriteFileReplacing(file.string(), "new\r\n"), c.replaced);
    EXPECT_EQ(ReadBytes(file), c.replaced ? "new\r\n" : "old\r\n");
    EXPECT_EQ(ModeOf(file), c.mode);
    EXPECT_EQ(FolderNames(folder.Path()), (std::vector<std::string>{"Sprinters.txt"}));
  }
}

// A file is read-only by its mode bits alone, as for WriteFileReplacing: root,
// whom the system would let remove it, keeps it too.
TEST(RemoveFile, AReadOnlyFileIsKept) {
  for (mode_t mode : {0444, 0400, 0640, 0600}) {
    SCOPED_TRACE(testing::Message() << std::oct << mode);
    const bool readOnly = (mode & 0222) == 0;
    TempFolder folder;
    fs::path file = folder.Path() / "Sprinters.txt";
    WriteBytes(file, "old\r\n");
    ASSERT_EQ(::chmod(file.c_str(), mode), 0);
    EXPECT_EQ(Files().IsReadOnly(file.string()), readOnly);
    EXPECT_EQ(Files().RemoveFile(file.string()), !readOnly);
    EXPECT_EQ(fs::exists(file), readOnly);
  }
}

TEST(WriteFileReplacing, NewFileIsCreated) {
  TempFolder folder;
  fs::path file = folder.Path() / "New.txt";
  ASSERT_TRUE(WriteFileReplacing(file.string(), "line\r\n"));
  EXPECT_EQ(ReadBytes(file), "line\r\n");
  EXPECT_NE(ModeOf(file) & S_IWUSR, 0u);  // the next save can replace it
  EXPECT_EQ(FolderNames(folder.Path()), (std::vector<std::string>{"New.txt"}));
}

// The system stops the write part-way, as a full disk does: the old file stays
// whole and the half-written temporary file is gone.
TEST(WriteFileReplacing, WriteStoppedPartWayLeavesOldFileWhole) {
  TempFolder folder;
  fs::path file = folder.Path() / "Sprinters.txt";
  const std::string old = "old line\r\n";
  WriteBytes(file, old);

  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  small.rlim_cur = 40;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool written = WriteFileReplacing(file.string(), std::string(1000, 'x'));
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(written);
  EXPECT_EQ(ReadBytes(file), old);
  EXPECT_EQ(FolderNames(folder.Path()), (std::vector<std::string>{"Sprinters.txt"}));
}

}  // namespace
}  // namespace rc::test
