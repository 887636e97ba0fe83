/*
 * Routes each file call of the core through Files(), which is a test's file system while a
 * ScopedFileSystem lives and the native one otherwise. Scopes nest: each remembers the file system
 * it replaced and puts it back when destroyed, so they must end in the reverse order they began.
 * JoinPath and ResolvePath take their separator and absolute-path rule from that same file system.
 */
#include "files/FileIO.h"

#include "files/FileSystem.h"

namespace rc {
namespace {

FileSystem*& Current() {
  static FileSystem* current = nullptr;
  return current;
}

}  // namespace

FileSystem& Files() { return Current() ? *Current() : NativeFileSystem(); }

ScopedFileSystem::ScopedFileSystem(FileSystem& fs) : previous_(Current()) { Current() = &fs; }
ScopedFileSystem::~ScopedFileSystem() { Current() = previous_; }

bool WriteFileReplacing(const std::string& path, std::string_view bytes) {
  return Files().WriteFileReplacing(path, bytes);
}

std::optional<std::string> ReadWholeFile(const std::string& path) { return Files().ReadWholeFile(path); }

bool IsFolder(const std::string& path) { return Files().IsFolder(path); }

// A file whose size cannot be had counts as not too large, and the read that follows reports the
// failure itself.
bool IsTooLargeToRead(const std::string& path) {
  const auto size = Files().FileSize(path);
  return size && *size > kLargestStoredFile;
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  const char separator = Files().Separator();
  // A folder already ending in the platform's separator or in '/' gets no second one: "data/" and
  // "a.txt" give "data/a.txt".
  if (folder.back() == separator || folder.back() == '/') return folder + name;
  return folder + separator + name;
}

std::string ResolvePath(const std::string& folder, const std::string& name) {
  return Files().IsAbsolutePath(name) ? name : JoinPath(folder, name);
}

}  // namespace rc
