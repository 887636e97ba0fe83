// Writes that fail, for the window's fault tests: a full disk, or data
// folders nobody may write into.
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/FullDisk.h"

namespace rc::test {


// Folders in which no file can be made, renamed or removed while this lives.
// Permission bits first; where they do not stop this process (root, as in CI)
// the file system's immutable flag, which stops root too. Works() is false
// when neither holds here, and the caller skips rather than pretends.
class ReadOnlyFolders {
 public:
  explicit ReadOnlyFolders(std::vector<std::filesystem::path> folders) : folders_(std::move(folders)) {
    for (const auto& folder : folders_) {
      std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                               std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
                                               std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
      if (CanCreateIn(folder)) {
        SetImmutable(folder, true);
        immutable_ = true;
      }
      works_ = works_ && !CanCreateIn(folder);
    }
  }
  ~ReadOnlyFolders() {
    for (const auto& folder : folders_) {
      if (immutable_) SetImmutable(folder, false);
      std::error_code error;
      std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, error);
    }
  }
  ReadOnlyFolders(const ReadOnlyFolders&) = delete;
  ReadOnlyFolders& operator=(const ReadOnlyFolders&) = delete;

  bool Works() const { return works_; }
  bool UsedImmutableFlag() const { return immutable_; }

 private:
  static bool CanCreateIn(const std::filesystem::path& folder) {
    std::string probe = (folder / ".probe").string();
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
  }
  static void SetImmutable(const std::filesystem::path& folder, bool on) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    int flags = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
      ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    ::close(fd);
  }

  std::vector<std::filesystem::path> folders_;
  bool works_ = true;
  bool immutable_ = false;
};

}  // namespace rc::test
