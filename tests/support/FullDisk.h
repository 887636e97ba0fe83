// File systems for tests: the native one with one thing changed, such as a
// disk on which every write fails, as when it is full.
#pragma once

#include "files/FileSystem.h"

namespace rc::test {

// The native file system, call for call; a test overrides what it changes.
class ForwardingFileSystem : public FileSystem {
 public:
  std::optional<std::string> ReadWholeFile(const std::string& path) override { return real_.ReadWholeFile(path); }
  bool WriteFileReplacing(const std::string& path, std::string_view bytes) override {
    return real_.WriteFileReplacing(path, bytes);
  }
  bool IsFile(const std::string& path) override { return real_.IsFile(path); }
  bool IsFolder(const std::string& path) override { return real_.IsFolder(path); }
  bool Exists(const std::string& path) override { return real_.Exists(path); }
  bool IsLink(const std::string& path) override { return real_.IsLink(path); }
  std::optional<int64_t> SecondsSinceWritten(const std::string& path) override {
    return real_.SecondsSinceWritten(path);
  }
  std::optional<uint64_t> FileSize(const std::string& path) override { return real_.FileSize(path); }
  bool MakeFolders(const std::string& path) override { return real_.MakeFolders(path); }
  bool RemoveFile(const std::string& path) override { return real_.RemoveFile(path); }
  bool IsReadOnly(const std::string& path) override { return real_.IsReadOnly(path); }
  std::vector<std::string> FileNamesIn(const std::string& folder) override { return real_.FileNamesIn(folder); }
  std::string StartFolder() override { return real_.StartFolder(); }
  char Separator() const override { return real_.Separator(); }
  bool IsAbsolutePath(const std::string& path) const override { return real_.IsAbsolutePath(path); }
  bool IgnoresCase() const override { return real_.IgnoresCase(); }
  std::unique_ptr<FolderHold> HoldFolder(const std::string& folder, bool* heldElsewhere) override {
    return real_.HoldFolder(folder, heldElsewhere);
  }

 private:
  FileSystem& real_ = NativeFileSystem();
};

// Every write fails; every other file operation goes to the real file system.
class FullDiskFileSystem final : public ForwardingFileSystem {
 public:
  bool WriteFileReplacing(const std::string&, std::string_view) override {
    ++refusedWrites;
    return false;
  }

  int refusedWrites = 0;
};

// The full disk in the program's place while this lives.
class FullDisk {
 public:
  FullDisk() : scope_(disk_) {}
  int RefusedWrites() const { return disk_.refusedWrites; }

 private:
  FullDiskFileSystem disk_;
  ScopedFileSystem scope_;
};

// Group files and histories cannot be removed, as when Linux marks them
// immutable or another program holds them open on Windows; earlier versions
// in Previous still can.
class UndeletableFileSystem final : public ForwardingFileSystem {
 public:
  bool RemoveFile(const std::string& path) override {
    if (path.find("Previous") != std::string::npos) return ForwardingFileSystem::RemoveFile(path);
    ++refusedRemovals;
    return false;
  }

  int refusedRemovals = 0;
};

// The undeletable files in the program's place while this lives.
class UndeletableFiles {
 public:
  UndeletableFiles() : scope_(files_) {}
  int RefusedRemovals() const { return files_.refusedRemovals; }

 private:
  UndeletableFileSystem files_;
  ScopedFileSystem scope_;
};

}  // namespace rc::test
