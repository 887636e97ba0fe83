/*
 * Checks entry-box text before it reaches the line- and comma-based files, and trims pasted line
 * ends.
 */
#include "editing/EntryText.h"

#include <algorithm>

#include "base/Messages.h"
#include "base/StartListRows.h"

namespace rc {
namespace {

bool IsControlCharacter(char ch) {
  // Bytes from 0x80 up are not control characters, since the cast keeps them from being negative.
  auto byte = static_cast<unsigned char>(ch);
  return byte < 0x20 || byte == 0x7F;
}

}  // namespace

std::string WithoutTrailingLineEnds(std::string text) {
  size_t end = text.find_last_not_of("\r\n");
  // For "abc\r\n" this leaves "abc"; text made only of line ends becomes empty.
  text.erase(end == std::string::npos ? 0 : end + 1);
  return text;
}

std::string StorageProblem(const std::string& text, const std::string& label, bool splitAtCommas) {
  // A control character is reported before a comma, and an empty result means the text can be
  // stored.
  if (std::any_of(text.begin(), text.end(), IsControlCharacter)) return label + kControlCharacterMessage;
  if (splitAtCommas && text.find(',') != std::string::npos) return label + kCommaMessage;
  return {};
}

std::optional<int> TypedAthleteRow(const std::string& text) { return AthleteRowOf(text); }

}  // namespace rc
