// The file system of Windows. The program's names are Windows-1252 bytes;
// they cross into the system as UTF-16 through the wide calls, so a name like
// "José" means the same file whatever code page the machine runs with, and
// absolute paths in their long form (files/LongPaths.h), so a folder deep in
// a user's documents still holds the longest names the program makes.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>

#include "files/FileSystem.h"
#include "files/LongPaths.h"
#include "files/TemporaryFiles.h"
#include "files/WideNames.h"

namespace rc {
namespace {

bool IsSlash(char ch) { return ch == '\\' || ch == '/'; }

constexpr DWORD kMissing = INVALID_FILE_ATTRIBUTES;

// A path as the wide calls take it, past 260 characters too.
std::wstring SystemPath(const std::string& path) { return Wide(LongPathForm(path)); }

DWORD AttributesOf(const std::string& path) { return ::GetFileAttributesW(SystemPath(path).c_str()); }

// A name in the target's folder that no other file has, beginning with the
// target's name so a stray one is recognisable.
std::string TemporaryNameFor(const std::string& path) {
  static std::mt19937_64 generator{std::random_device{}()};
  size_t slash = path.find_last_of("\\/");
  size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  return path.substr(0, nameStart) + TemporaryFileName(path.substr(nameStart), generator());
}

bool WriteAll(HANDLE file, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 30));
    DWORD written = 0;
    if (!::WriteFile(file, bytes.data() + done, chunk, &written, nullptr) || written == 0) return false;
    done += written;
  }
  return true;
}

// Attributes a replaced file keeps: the user's hidden or archive marks. Not
// read-only, since a read-only file is never replaced.
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

class WindowsFileSystem final : public FileSystem {
 public:
  std::optional<std::string> ReadWholeFile(const std::string& path) override {
    HANDLE file = ::CreateFileW(SystemPath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    // Only a file on a disk: a device (a serial port, the console) could
    // make the read wait for ever.
    if (::GetFileType(file) != FILE_TYPE_DISK) {
      ::CloseHandle(file);
      return std::nullopt;
    }
    std::string bytes;
    char buffer[65536];
    bool ok = true;
    for (;;) {
      DWORD read = 0;
      if (!::ReadFile(file, buffer, sizeof buffer, &read, nullptr)) {
        ok = false;
        break;
      }
      if (read == 0) break;
      bytes.append(buffer, read);
    }
    ::CloseHandle(file);
    if (!ok) return std::nullopt;
    return bytes;
  }

  bool WriteFileReplacing(const std::string& path, std::string_view bytes) override {
    // Moving over a read-only file can succeed where opening it to write
    // would not, so the user's read-only mark is checked here.
    const DWORD old = AttributesOf(path);
    const bool replacing = old != kMissing;
    if (replacing && (old & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) != 0) return false;

    const std::wstring temporary = SystemPath(TemporaryNameFor(path));
    HANDLE file = ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    bool ok = WriteAll(file, bytes) && ::FlushFileBuffers(file);
    ok = ::CloseHandle(file) && ok;
    if (ok && replacing && (old & kKeptAttributes) != 0) {
      ok = ::SetFileAttributesW(temporary.c_str(), old & kKeptAttributes);
    }
    if (ok) {
      ok = ::MoveFileExW(temporary.c_str(), SystemPath(path).c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    }
    if (!ok) ::DeleteFileW(temporary.c_str());
    return ok;
  }

  bool IsFile(const std::string& path) override {
    const DWORD attributes = AttributesOf(path);
    return attributes != kMissing && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
  }

  bool IsFolder(const std::string& path) override {
    const DWORD attributes = AttributesOf(path);
    return attributes != kMissing && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  }

  bool Exists(const std::string& path) override { return AttributesOf(path) != kMissing; }

  bool IsLink(const std::string& path) override {
    // The tag of a reparse point comes with its directory entry.
    WIN32_FIND_DATAW found;
    HANDLE search = ::FindFirstFileExW(SystemPath(path).c_str(), FindExInfoBasic, &found, FindExSearchNameMatch,
                                       nullptr, 0);
    if (search == INVALID_HANDLE_VALUE) return false;
    ::FindClose(search);
    return (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
           (found.dwReserved0 == IO_REPARSE_TAG_SYMLINK || found.dwReserved0 == IO_REPARSE_TAG_MOUNT_POINT);
  }

  std::optional<int64_t> SecondsSinceWritten(const std::string& path) override {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!::GetFileAttributesExW(SystemPath(path).c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
    FILETIME now;
    ::GetSystemTimeAsFileTime(&now);
    auto ticks = [](const FILETIME& t) {
      return static_cast<int64_t>((static_cast<uint64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime);
    };
    return (ticks(now) - ticks(data.ftLastWriteTime)) / 10'000'000;  // 100 ns ticks
  }

  std::optional<uint64_t> FileSize(const std::string& path) override {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!::GetFileAttributesExW(SystemPath(path).c_str(), GetFileExInfoStandard, &data) ||
        (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
      return std::nullopt;
    }
    return (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  }

  bool MakeFolders(const std::string& path) override {
    // Every leading part in turn; the drive, a server or a folder that is
    // already there simply refuses, and the last check decides.
    for (size_t i = 1; i < path.size(); ++i) {
      if (IsSlash(path[i]) && !IsSlash(path[i - 1]) && path[i - 1] != ':') {
        ::CreateDirectoryW(SystemPath(path.substr(0, i)).c_str(), nullptr);
      }
    }
    ::CreateDirectoryW(SystemPath(path).c_str(), nullptr);
    return IsFolder(path);
  }

  bool RemoveFile(const std::string& path) override {
    return IsFile(path) && !IsReadOnly(path) && ::DeleteFileW(SystemPath(path).c_str());
  }

  bool IsReadOnly(const std::string& path) override {
    const DWORD attributes = AttributesOf(path);
    return attributes != kMissing && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
  }

  std::vector<std::string> FileNamesIn(const std::string& folder) override {
    std::vector<std::string> names;
    std::string pattern = folder;
    if (!pattern.empty() && !IsSlash(pattern.back())) pattern += '\\';
    pattern += '*';
    WIN32_FIND_DATAW found;
    HANDLE search =
        ::FindFirstFileExW(SystemPath(pattern).c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
      if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) names.push_back(Narrow(found.cFileName));
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    return names;
  }

  std::string StartFolder() override {
    std::wstring folder = CurrentFolder();
    std::string narrow = Narrow(folder);
    if (narrow.find('?') == std::string::npos) return narrow;
    // A folder the code page cannot name (a user called Łukasz, say) is still
    // reachable by its short 8.3 name where the volume keeps those.
    std::wstring shortName(MAX_PATH, L'\0');
    DWORD length = ::GetShortPathNameW(folder.c_str(), shortName.data(), static_cast<DWORD>(shortName.size()));
    if (length == 0 || length >= shortName.size()) return narrow;
    shortName.resize(length);
    std::string shortNarrow = Narrow(shortName);
    return shortNarrow.find('?') == std::string::npos ? shortNarrow : narrow;
  }

  char Separator() const override { return '\\'; }

  // "C:\…" or a network path "\\server\share\…"; "C:name" and "\name" depend
  // on the current drive or its folder, so they are not.
  bool IsAbsolutePath(const std::string& path) const override {
    const bool drive = path.size() >= 3 && ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')) &&
                       path[1] == ':' && IsSlash(path[2]);
    const bool network = path.size() >= 2 && IsSlash(path[0]) && IsSlash(path[1]);
    return drive || network;
  }

  bool IgnoresCase() const override { return true; }

  // A mutex named after the folder's identity on its volume, not its name:
  // "C:\Users\Kim\Documents" and the same folder reached through another
  // drive letter or a link are one folder. Seen from every session.
  std::unique_ptr<FolderHold> HoldFolder(const std::string& folder, bool* heldElsewhere) override {
    *heldElsewhere = false;
    HANDLE handle = ::CreateFileW(SystemPath(folder).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return nullptr;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = ::GetFileInformationByHandle(handle, &info);
    ::CloseHandle(handle);
    if (!known || (info.nFileIndexHigh == 0 && info.nFileIndexLow == 0)) return nullptr;
    char name[80];
    std::snprintf(name, sizeof name, "Global\\ResultsCenter.Folder.%08lx.%08lx%08lx",
                  static_cast<unsigned long>(info.dwVolumeSerialNumber), static_cast<unsigned long>(info.nFileIndexHigh),
                  static_cast<unsigned long>(info.nFileIndexLow));
    HANDLE mark = ::CreateMutexW(nullptr, FALSE, Wide(name).c_str());
    const DWORD error = ::GetLastError();
    if (!mark) {
      // Another user's program made it, with a right to it that is not ours.
      *heldElsewhere = error == ERROR_ACCESS_DENIED;
      return nullptr;
    }
    if (error == ERROR_ALREADY_EXISTS) {
      ::CloseHandle(mark);
      *heldElsewhere = true;
      return nullptr;
    }
    return std::make_unique<HeldMutex>(mark);
  }

 private:
  class HeldMutex final : public FolderHold {
   public:
    explicit HeldMutex(HANDLE mark) : mark_(mark) {}
    ~HeldMutex() override { ::CloseHandle(mark_); }

   private:
    HANDLE mark_;
  };

  static std::wstring CurrentFolder() {
    DWORD size = ::GetCurrentDirectoryW(0, nullptr);
    if (size == 0) return {};
    std::wstring folder(size, L'\0');
    DWORD length = ::GetCurrentDirectoryW(size, folder.data());
    folder.resize(length < size ? length : 0);
    return folder;
  }
};

}  // namespace

FileSystem& NativeFileSystem() {
  static WindowsFileSystem native;
  return native;
}

}  // namespace rc
