// Reading and writing UTF-8 strictly: overlong forms, surrogates and code
// points past U+10FFFF are invalid, and an invalid sequence is never a reason
// to read past the end or to stop.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rc {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;
// The byte-order mark a UTF-8 file may begin with.
inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

struct Utf8Step {
  char32_t character;  // kReplacementCharacter where !valid
  std::size_t length;  // at least 1 inside the text
  bool valid;
};

// The character that begins at bytes[at] (at < bytes.size()). An invalid
// sequence is taken as its longest start that could still have become valid
// (at least one byte), the way Unicode recommends replacing it.
Utf8Step NextUtf8(std::string_view bytes, std::size_t at);

void AppendUtf8(std::string& out, char32_t character);

bool HasUtf8Mark(std::string_view bytes);

// Where the first invalid sequence begins, or npos when the text is valid UTF-8.
std::size_t FirstInvalidUtf8(std::string_view bytes);
inline bool IsValidUtf8(std::string_view bytes) { return FirstInvalidUtf8(bytes) == std::string_view::npos; }

// The text with every invalid sequence replaced by U+FFFD (valid text comes back
// unchanged); *replaced says whether any was.
std::string RepairUtf8(std::string_view bytes, bool* replaced = nullptr);

}  // namespace rc
