// The file system of Linux and other POSIX systems: names are passed to the
// system as the bytes they are.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>

#include "files/FileSystem.h"
#include "files/TemporaryFiles.h"

namespace rc {
namespace {

namespace fs = std::filesystem;

std::string TemporaryNameFor(const std::string& path) {
  static std::mt19937_64 generator{std::random_device{}()};
  fs::path target(path);
  return (target.parent_path() / TemporaryFileName(target.filename().string(), generator())).string();
}

bool WriteAll(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

constexpr mode_t kPermissionBits = 0777;
constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

class PosixFileSystem final : public FileSystem {
 public:
  std::optional<std::string> ReadWholeFile(const std::string& path) override {
    // Only a file: opening a named pipe would wait for a writer.
    struct stat entry {};
    if (::stat(path.c_str(), &entry) != 0 || !S_ISREG(entry.st_mode)) return std::nullopt;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    std::string bytes;
    bool ok = ::fstat(fd, &entry) == 0 && S_ISREG(entry.st_mode);
    // In blocks into a buffer sized once: a character at a time took a
    // tenth of a second for the largest file read.
    if (ok) bytes.reserve(static_cast<size_t>(entry.st_size));
    char buffer[1 << 16];
    while (ok) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        ok = n == 0;
        break;
      }
      bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    if (!ok) return std::nullopt;
    return bytes;
  }

  bool WriteFileReplacing(const std::string& path, std::string_view bytes) override {
    // A rename asks only the folder for leave, so a file the user made
    // read-only would be replaced without a word: its mode is checked here,
    // by the bits as well, since access() lets root write anything. A file
    // that is replaced keeps its mode.
    struct stat old {};
    const bool replacing = ::stat(path.c_str(), &old) == 0;
    if (replacing && ((old.st_mode & kWriteBits) == 0 || ::access(path.c_str(), W_OK) != 0)) return false;

    std::string temporary = TemporaryNameFor(path);
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = !replacing || ::fchmod(fd, old.st_mode & kPermissionBits) == 0;
    ok = ok && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(temporary.c_str());
    return ok;
  }

  bool IsFile(const std::string& path) override {
    std::error_code error;
    auto status = fs::status(path, error);
    return !error && fs::exists(status) && !fs::is_directory(status);
  }

  bool IsFolder(const std::string& path) override {
    std::error_code error;
    return fs::is_directory(path, error) && !error;
  }

  bool Exists(const std::string& path) override {
    std::error_code error;
    return fs::exists(path, error);
  }

  bool IsLink(const std::string& path) override {
    struct stat entry {};
    return ::lstat(path.c_str(), &entry) == 0 && S_ISLNK(entry.st_mode);
  }

  std::optional<int64_t> SecondsSinceWritten(const std::string& path) override {
    struct stat entry {};
    if (::stat(path.c_str(), &entry) != 0) return std::nullopt;
    return static_cast<int64_t>(std::time(nullptr)) - static_cast<int64_t>(entry.st_mtime);
  }

  std::optional<uint64_t> FileSize(const std::string& path) override {
    struct stat entry {};
    if (::stat(path.c_str(), &entry) != 0 || !S_ISREG(entry.st_mode)) return std::nullopt;
    return static_cast<uint64_t>(entry.st_size);
  }

  bool MakeFolders(const std::string& path) override {
    std::error_code error;
    fs::create_directories(path, error);
    return IsFolder(path);
  }

  bool RemoveFile(const std::string& path) override {
    // Removing asks only the folder for leave: a read-only file is kept here,
    // as Windows keeps it.
    std::error_code error;
    return IsFile(path) && !IsReadOnly(path) && fs::remove(path, error);
  }

  bool IsReadOnly(const std::string& path) override {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && (st.st_mode & kWriteBits) == 0;
  }

  std::vector<std::string> FileNamesIn(const std::string& folder) override {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
      std::error_code statusError;
      if (it->is_directory(statusError) || statusError) continue;
      names.push_back(it->path().filename().string());
    }
    return names;
  }

  std::string StartFolder() override {
    std::error_code error;
    return fs::current_path(error).string();
  }

  char Separator() const override { return '/'; }

  bool IsAbsolutePath(const std::string& path) const override { return !path.empty() && path.front() == '/'; }

  bool IgnoresCase() const override { return false; }

  std::unique_ptr<FolderHold> HoldFolder(const std::string& folder, bool* heldElsewhere) override {
    *heldElsewhere = false;
    const std::string path = (fs::path(folder) / ".ResultsCenter.lock").string();
    // flock, not fcntl: its lock belongs to the open file, so a second hold in
    // one process is refused as well, and closing any other descriptor of the
    // file does not let it go. Read-only where another user's file is there.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return nullptr;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      *heldElsewhere = errno == EWOULDBLOCK;
      ::close(fd);
      return nullptr;
    }
    return std::make_unique<LockedFile>(fd);
  }

 private:
  class LockedFile final : public FolderHold {
   public:
    explicit LockedFile(int fd) : fd_(fd) {}
    ~LockedFile() override { ::close(fd_); }

   private:
    int fd_;
  };
};

}  // namespace

FileSystem& NativeFileSystem() {
  static PosixFileSystem native;
  return native;
}

}  // namespace rc
