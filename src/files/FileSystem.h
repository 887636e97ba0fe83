// The operating system's files, reached through one small interface so that
// another platform adds one file. Names are the program's own Windows-1252
// bytes; each implementation converts them at its boundary.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rc {

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // The file's bytes, or nothing when it cannot be read (or is a folder).
  virtual std::optional<std::string> ReadWholeFile(const std::string& path) = 0;
  // Writes to a temporary file in the same folder and puts it in the old
  // file's place only when every byte is on disk. false when anything failed
  // or the old file is read-only; the old file (if any) is then untouched and
  // no temporary file is left behind. A replaced file keeps its permissions.
  virtual bool WriteFileReplacing(const std::string& path, std::string_view bytes) = 0;
  virtual bool IsFile(const std::string& path) = 0;    // an existing file, not a folder
  virtual bool IsFolder(const std::string& path) = 0;  // an existing folder
  virtual bool Exists(const std::string& path) = 0;    // anything by that name
  // The entry itself is a link to elsewhere: a symbolic link, or on Windows
  // a symbolic link or junction (not any reparse point: cloud files are files).
  virtual bool IsLink(const std::string& path) = 0;
  // Seconds since the file was last written, by the system's clock (negative
  // when it lies in the future); nothing when there is no such file.
  virtual std::optional<int64_t> SecondsSinceWritten(const std::string& path) = 0;
  // The size of the file in bytes; nothing when there is no such file.
  virtual std::optional<uint64_t> FileSize(const std::string& path) = 0;
  // Makes the folder and any missing parents; true when it exists afterwards.
  virtual bool MakeFolders(const std::string& path) = 0;
  // false, and the file stays, when it cannot be removed or is read-only.
  virtual bool RemoveFile(const std::string& path) = 0;
  // true for a file the user made read-only, by its own mark alone (no write
  // permission bit; the read-only attribute), whoever the program runs as.
  virtual bool IsReadOnly(const std::string& path) = 0;
  // The names of the files (never folders) directly in folder, in no order;
  // none when it cannot be read.
  virtual std::vector<std::string> FileNamesIn(const std::string& folder) = 0;
  // The folder the process was started in.
  virtual std::string StartFolder() = 0;
  // The platform's own separator ("/" or "\").
  virtual char Separator() const = 0;
  virtual bool IsAbsolutePath(const std::string& path) const = 0;
  // true where two names differing only in case are one file (Windows).
  virtual bool IgnoresCase() const = 0;

  // A running program's hold on the data folder it works in: one process at
  // a time has it. Let go when destroyed, and by the system when the process
  // ends, however it ends, so a crash never leaves the folder held.
  class FolderHold {
   public:
    virtual ~FolderHold() = default;
  };
  // The hold on folder, or nothing: with *heldElsewhere true when another
  // hold has it (another copy of the program), false when the folder cannot
  // be held at all (it cannot be written, or its disk knows no holds).
  // Linux marks it with a lock on the file ".ResultsCenter.lock" in it, which
  // stays; Windows with a named mutex of the folder, leaving no file.
  virtual std::unique_ptr<FolderHold> HoldFolder(const std::string& folder, bool* heldElsewhere) = 0;
};

// The operating system's file system: whichever implementation the build links.
FileSystem& NativeFileSystem();

// What the program uses: the native one, unless a test put another in its place.
FileSystem& Files();

// Puts fs in the native one's place until the returned value is destroyed.
// For tests: a full disk, a file changed behind the program's back.
class ScopedFileSystem {
 public:
  explicit ScopedFileSystem(FileSystem& fs);
  ~ScopedFileSystem();
  ScopedFileSystem(const ScopedFileSystem&) = delete;
  ScopedFileSystem& operator=(const ScopedFileSystem&) = delete;

 private:
  FileSystem* previous_;
};

}  // namespace rc
