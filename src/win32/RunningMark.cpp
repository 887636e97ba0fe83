#include "win32/RunningMark.h"

namespace rc {

void HoldRunningMark() {
  // Never closed: the handle is the mark. Another copy of the program
  // already holding it is no error; each holds a handle to the same one.
  if (!CreateMutexW(nullptr, FALSE, kRunningMarkGlobal)) CreateMutexW(nullptr, FALSE, kRunningMarkLocal);
}

}  // namespace rc
