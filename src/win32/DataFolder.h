// Where the Windows program keeps its files. It works in its current folder,
// the one its Start-menu entry names (Documents\Results Center in the
// user's profile). Started in its own install folder or in any folder it
// cannot write (Program Files is not the user's to write; some launchers
// start programs in the Windows folder), it works in the Documents folder of
// the user who runs it instead, in "Results Center", made at the first start.
#pragma once

#include <string>

namespace rc {

inline constexpr wchar_t kDataFolderName[] = L"Results Center";

// The folder the program's .exe is in; empty when it cannot be told.
std::wstring InstallFolder();

// Makes the folder the program works in the current folder; false with a
// message for the user when the current folder cannot be used and the
// Documents folder cannot either.
bool EnterDataFolder(std::string* problem);

}  // namespace rc
