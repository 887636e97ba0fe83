// While the program runs it holds a named mutex, so that its installer can
// tell it is running and ask the coach to close it first: the files of a
// running program cannot be replaced. The installer
// (packaging/windows/ResultsCenter.nsi) looks for the same names.
#pragma once

#include <windows.h>

namespace rc {

// Seen from every session; the name in the session's own space is the one a
// second user's program takes when the first user's mark is not its to open.
inline constexpr wchar_t kRunningMarkGlobal[] = L"Global\\ResultsCenter.Running";
inline constexpr wchar_t kRunningMarkLocal[] = L"ResultsCenter.Running";

// Takes the mark for the rest of the process's life; the system lets it go
// when the process ends, however it ends.
void HoldRunningMark();

}  // namespace rc
