/*
 * Makes a chosen folder the process's current folder, so that the program's relative file names
 * land there. EnterDataFolder enters a named folder as given, after expanding its environment
 * variables. With no name, it keeps the current folder when that is writable and is not the one
 * holding the .exe; otherwise it uses the data folder under Documents, first offering an earlier
 * location through ChooseDataFolder and the caller's ask. SameFolder compares canonical names,
 * then volume identities. Enter looks up shell32's folder maker only when the folder cannot be
 * entered at once.
 */
#include "win32/DataFolder.h"

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

#include "files/DataFolderChoice.h"
#include "win32/LateLibrary.h"
#include "win32/WideText.h"

namespace rc {
namespace {

// The first call, with no buffer, returns the length including the terminating null; the second
// returns the characters copied without it, so the resize drops the null.
std::wstring CurrentFolder() {
  const DWORD length = GetCurrentDirectoryW(0, nullptr);
  std::wstring folder(length, L'\0');
  folder.resize(GetCurrentDirectoryW(length, folder.data()));
  return folder;
}

// The long, full form of a folder's name, without a separator at its end,
// so that two names of one folder compare equal.
std::wstring Canonical(const std::wstring& folder) {
  // Same two-call pattern. GetLongPathNameW returns 0 for a path that does not exist yet, so a
  // folder still to be made keeps its full short form.
  std::wstring full(GetFullPathNameW(folder.c_str(), 0, nullptr, nullptr), L'\0');
  full.resize(GetFullPathNameW(folder.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr));
  std::wstring longer(GetLongPathNameW(full.c_str(), nullptr, 0), L'\0');
  if (!longer.empty()) {
    longer.resize(GetLongPathNameW(full.c_str(), longer.data(), static_cast<DWORD>(longer.size())));
    full = longer;
  }
  while (full.size() > 3 && (full.back() == L'\\' || full.back() == L'/')) full.pop_back();
  return full;
}

// By name, or, where both are there, by identity: a folder reached through a
// link or a junction is the folder it leads to.
bool SameFolder(const std::wstring& a, const std::wstring& b) {
  // Empty names never match, so an install folder that cannot be told never equals the current
  // folder.
  if (a.empty() || b.empty()) return false;
  // TRUE makes the ordinal comparison ignore case, as Windows file names do.
  if (CompareStringOrdinal(Canonical(a).c_str(), -1, Canonical(b).c_str(), -1, TRUE) == CSTR_EQUAL) return true;
  BY_HANDLE_FILE_INFORMATION first{}, second{};
  return FolderIdentity(a, &first) && FolderIdentity(b, &second) &&
         first.dwVolumeSerialNumber == second.dwVolumeSerialNumber &&
         first.nFileIndexHigh == second.nFileIndexHigh && first.nFileIndexLow == second.nFileIndexLow;
}

// Whether the folder's UserData or TimerData holds a file: the coach's results.
bool HoldsData(const std::wstring& folder) {
  // Subfolders, "." and ".." are skipped. The search stops at the first non-directory entry of
  // either folder.
  for (const wchar_t* part : {L"\\UserData\\*", L"\\TimerData\\*"}) {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + part).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) continue;
    bool file = false;
    do {
      file = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
    } while (!file && FindNextFileW(search, &found));
    FindClose(search);
    if (file) return true;
  }
  return false;
}

// Whether a file can be made in the folder: a hidden one, gone when closed.
bool CanWriteIn(const std::wstring& folder) {
  // The process id keeps two running copies from colliding. CREATE_NEW fails rather than reuse a
  // file, and delete-on-close removes the probe at CloseHandle.
  const std::wstring probe = folder + L"\\~ResultsCenter-" + std::to_wstring(GetCurrentProcessId()) + L".tmp";
  HANDLE file = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

std::wstring Expanded(const std::wstring& text) {
  // The returned size counts the terminating null; 0 means failure, and then the text is used
  // unexpanded. The second call's count also includes the null, which is popped.
  std::wstring expanded(ExpandEnvironmentStringsW(text.c_str(), nullptr, 0), L'\0');
  if (expanded.empty()) return text;
  expanded.resize(ExpandEnvironmentStringsW(text.c_str(), expanded.data(), static_cast<DWORD>(expanded.size())));
  if (!expanded.empty() && expanded.back() == L'\0') expanded.pop_back();
  return expanded;
}

// Makes the folder (and any folder above it that is missing) and enters it.
bool Enter(const std::wstring& folder) {
  // SHCreateDirectoryExW wants a full path, so the relative or short name is made canonical first.
  const std::wstring full = Canonical(folder);
  // Most starts find the folder made: the shell, and all it loads, is needed
  // only for the first.
  if (SetCurrentDirectoryW(full.c_str())) return true;
  const auto makeFolder = LateFunction<decltype(SHCreateDirectoryExW)>(L"shell32.dll", "SHCreateDirectoryExW");
  if (!makeFolder) return false;
  const int made = makeFolder(nullptr, full.c_str(), nullptr);
  // A folder that already exists counts as made. The final SetCurrentDirectoryW decides, so a file
  // standing at that name still fails.
  return (made == ERROR_SUCCESS || made == ERROR_ALREADY_EXISTS || made == ERROR_FILE_EXISTS) &&
         SetCurrentDirectoryW(full.c_str());
}

std::wstring DocumentsFolder() {
  PWSTR path = nullptr;
  std::wstring folder;
  const auto knownFolder = LateFunction<decltype(SHGetKnownFolderPath)>(L"shell32.dll", "SHGetKnownFolderPath");
  // KF_FLAG_CREATE makes Documents when it is missing. The result is empty when shell32 or the
  // lookup fails, and the path is freed in every case.
  if (knownFolder && SUCCEEDED(knownFolder(FOLDERID_Documents, KF_FLAG_CREATE, nullptr, &path))) folder = path;
  CoTaskMemFree(path);
  return folder;
}

}  // namespace

bool FolderIdentity(const std::wstring& folder, BY_HANDLE_FILE_INFORMATION* info) {
  // Opening a directory needs FILE_FLAG_BACKUP_SEMANTICS. Access 0 asks for no read or write, and
  // sharing everything keeps the open from clashing with others' use of the folder.
  HANDLE handle = CreateFileW(folder.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  const bool known = GetFileInformationByHandle(handle, info);
  CloseHandle(handle);
  return known;
}

std::wstring InstallFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    // A truncated name comes back with length equal to the buffer size, so the buffer doubles and
    // the call repeats. For example, a 300-character path fills 260, then fits in 520.
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  const size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

bool EnterDataFolder(const std::wstring& named, const std::function<bool(const std::string&)>& ask,
                     std::string* problem) {
  if (!named.empty()) {
    const std::wstring folder = Expanded(named);
    if (Enter(folder)) return true;
    *problem = "Results Center cannot make or open the folder for its files, " + FromWide(folder) + ".";
    return false;
  }
  const std::wstring current = CurrentFolder();
  // A writable current folder is kept; Program Files or the Windows folder fail the write probe
  // and fall through.
  if (!SameFolder(current, InstallFolder()) && CanWriteIn(current)) return true;
  const std::wstring documents = DocumentsFolder();
  if (!documents.empty()) {
    const std::wstring usual = documents + L"\\" + kDataFolderName;
    const std::wstring earlier = Expanded(std::wstring(L"%USERPROFILE%\\Documents\\") + kDataFolderName);
    // The usual place comes from the known-folder lookup, the earlier one from USERPROFILE. If the
    // coach declines, or the earlier folder cannot be entered, the usual one is made and entered.
    const DataFolderPlaces places{FromWide(usual), FromWide(earlier), SameFolder(usual, earlier), HoldsData(earlier)};
    if (ChooseDataFolder(places) == DataFolderChoice::AskAboutEarlier && ask(EarlierDataFolderQuestion(places)) &&
        Enter(earlier)) {
      return true;
    }
    if (Enter(usual)) return true;
  }
  *problem = "Results Center cannot make the folder for its files, Documents\\Results Center.";
  return false;
}

}  // namespace rc
