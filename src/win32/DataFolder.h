// Where the Windows program keeps its files. Its Start-menu entry names the
// folder through the profile of the user who starts it
// (--data-folder "%USERPROFILE%\Documents\Results Center"); the program makes
// it at the first start. Without that, the program works in its current
// folder, except where that is its own install folder or one it cannot write
// (Program Files is not the user's to write; some launchers start programs in
// the Windows folder): then in "Results Center" in the Documents folder of
// the user who runs it, made when missing.
#pragma once

#include <string>

namespace rc {

inline constexpr wchar_t kDataFolderName[] = L"Results Center";

// The folder the program's .exe is in; empty when it cannot be told.
std::wstring InstallFolder();

// Makes the folder the program works in the current folder: named (its
// environment variables expanded, as a shortcut's own fields are), or
// chosen as above when named is empty. False with a message for the user
// when that folder cannot be made or entered.
bool EnterDataFolder(const std::wstring& named, std::string* problem);

}  // namespace rc
