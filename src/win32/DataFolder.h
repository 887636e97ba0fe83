// Where the Windows program keeps its files. Named with --data-folder, there.
// Otherwise the program works in its current folder, except where that is
// its own install folder (its Start-menu entry starts it there) or one it
// cannot write (Program Files is not the user's to write; some launchers
// start programs in the Windows folder): then in "Results Center" in the
// Documents folder of the user who runs it, where the system has that
// folder now (it may have moved), made when missing.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace rc {

inline constexpr wchar_t kDataFolderName[] = L"Results Center";

// The folder's identity on its volume (volume serial and file index), the
// same whatever name or link reaches it; false when it cannot be opened.
bool FolderIdentity(const std::wstring& folder, BY_HANDLE_FILE_INFORMATION* info);

// The folder the program's .exe is in; empty when it cannot be told.
std::wstring InstallFolder();

// Makes the folder the program works in the current folder: named (its
// environment variables expanded, as a shortcut's own fields are), or
// chosen as above when named is empty; there, a folder an earlier release
// left in the old place (files/DataFolderChoice.h) is offered with ask,
// which returns true for OK. False with a message for the user when that
// folder cannot be made or entered.
bool EnterDataFolder(const std::wstring& named, const std::function<bool(const std::string&)>& ask,
                     std::string* problem);

}  // namespace rc
