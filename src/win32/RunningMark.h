// While the program runs it holds a named mutex, so that its installer can
// tell it is running and ask the coach to close it first: the files of a
// running program cannot be replaced. The installer
// (packaging/windows/ResultsCenter.nsi) looks for the same names.
#pragma once

#include <windows.h>

namespace rc {

// The mark's name (tools/package-windows reads it from this line).
#define RC_RUNNING_MARK L"ResultsCenter.Running"

// Seen from every session; the name in the session's own space is the one a
// second user's program takes when the first user's mark is not its to open.
inline constexpr wchar_t kRunningMarkGlobal[] = L"Global\\" RC_RUNNING_MARK;
inline constexpr wchar_t kRunningMarkLocal[] = RC_RUNNING_MARK;

// Takes the mark for the rest of the process's life; the system lets it go
// when the process ends, however it ends.
void HoldRunningMark();

}  // namespace rc
