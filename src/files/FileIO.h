// Whole-file reads and replace-on-success writes. A write goes to a temporary
// file in the same folder and is renamed over the old file only when every
// byte is on disk, so a failed write never harms what was there.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace rc {

// false when anything failed or the old file is read-only; the old file (if
// any) is then untouched and no temporary file is left behind. A replaced
// file keeps its permissions.
bool WriteFileReplacing(const std::string& path, std::string_view bytes);

// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

// Tests simulate a full disk: when set, the hook is asked before each write
// and returns how many bytes may reach the disk before the write fails.
using WriteFaultHook = std::function<std::optional<size_t>(const std::string& path)>;
void SetWriteFaultHookForTesting(WriteFaultHook hook);

}  // namespace rc
