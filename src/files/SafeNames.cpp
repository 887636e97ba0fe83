#include <string_view>

#include "base/Messages.h"
#include "files/FileSystem.h"
#include "files/FileUtils.h"
#include "files/NameCase.h"

namespace rc {
namespace {

// true for the digit of a port's device name: 0..9 or a superscript ¹ ² ³,
// as the program's Windows-1252 byte or, in a name listed on Linux that
// another program wrote, as its two UTF-8 bytes (such a name is the device
// once the folder is on Windows).
bool IsPortDigit(std::string_view digit) {
  if (digit.size() == 1 && digit[0] >= '0' && digit[0] <= '9') return true;
  if (digit.size() == 2 && static_cast<unsigned char>(digit[0]) == 0xC2) digit.remove_prefix(1);
  if (digit.size() != 1) return false;
  const unsigned char byte = static_cast<unsigned char>(digit[0]);
  return byte == 0xB9 || byte == 0xB2 || byte == 0xB3;
}

// The device Windows opens for a name whose part before its first dot
// (blanks at its end dropped) is CON, PRN, AUX, NUL, COM0..COM9 or
// LPT0..LPT9 in any case, with the superscript digits ¹ ² ³ counting as
// digits there: "COM1.txt" is the serial port, not a file. Empty for any
// other name.
std::string DeviceNameIn(const std::string& name) {
  std::string_view base(name);
  base = base.substr(0, base.find('.'));
  while (!base.empty() && base.back() == ' ') base.remove_suffix(1);
  const std::string folded = FoldedName(base);
  for (const char* device : {"CON", "PRN", "AUX", "NUL"}) {
    if (folded == device) return std::string(base);
  }
  if (folded.size() >= 4 && (folded.compare(0, 3, "COM") == 0 || folded.compare(0, 3, "LPT") == 0) &&
      IsPortDigit(std::string_view(folded).substr(3))) {
    return std::string(base);
  }
  return {};
}

}  // namespace

std::string FileNameProblem(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return kInvalidFileNameMessage;
  constexpr std::string_view kKeptByWindows = "<>:\"/\\|?*";
  for (unsigned char ch : name) {
    if (ch < 0x20 || ch == 0x7F || kKeptByWindows.find(static_cast<char>(ch)) != std::string_view::npos) {
      return kNameCharactersMessage;
    }
  }
  if (name.back() == '.' || name.back() == ' ') return kNameEndMessage;
  const std::string device = DeviceNameIn(name);
  if (!device.empty()) return kDeviceNameMessage + device + kDeviceNameReason;
  return {};
}

bool IsSafeFileName(const std::string& name) { return FileNameProblem(name).empty(); }

bool IsFile(const std::string& path) {
  return Files().IsFile(path);
}

}  // namespace rc
