/*
 * Reads UTF-8 one character at a time with strict checks, and writes code points back as UTF-8.
 * Validation and repair are built on NextUtf8, and each of them moves on by the step's length,
 * which is at least one byte, so a scan always reaches the end.
 */
#include "base/Utf8.h"

namespace rc {

Utf8Step NextUtf8(std::string_view bytes, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return {lead, 1, true};
  std::size_t length = 0;
  char32_t character = 0;
  // The second byte's range rules out overlong forms, surrogates and code points past U+10FFFF.
  unsigned char low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    character = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    character = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    character = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {kReplacementCharacter, 1, false};
  }
  for (std::size_t i = 1; i < length; ++i) {
    // The lead and the continuations accepted so far make one invalid step, and the byte that
    // broke the sequence starts the next step. For E2 82 41, the first two bytes give one U+FFFD
    // and 41 is then read as 'A'.
    if (at + i >= bytes.size()) return {kReplacementCharacter, i, false};
    const unsigned char next = byte(at + i);
    if (next < low || next > high) return {kReplacementCharacter, i, false};
    low = 0x80;
    high = 0xBF;
    character = (character << 6) | (next & 0x3F);
  }
  return {character, length, true};
}

// The character is taken as a code point. For U+00E9, the first byte is 0xC0 | 3 = 0xC3 and the
// second is 0x80 | 0x29 = 0xA9.
void AppendUtf8(std::string& out, char32_t character) {
  if (character < 0x80) {
    out.push_back(static_cast<char>(character));
  } else if (character < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (character >> 6)));
    out.push_back(static_cast<char>(0x80 | (character & 0x3F)));
  } else if (character < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (character >> 12)));
    out.push_back(static_cast<char>(0x80 | ((character >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (character & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (character >> 18)));
    out.push_back(static_cast<char>(0x80 | ((character >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((character >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (character & 0x3F)));
  }
}

bool HasUtf8Mark(std::string_view bytes) { return bytes.starts_with(kUtf8Mark); }

std::size_t FirstInvalidUtf8(std::string_view bytes) {
  for (std::size_t at = 0; at < bytes.size();) {
    const Utf8Step step = NextUtf8(bytes, at);
    if (!step.valid) return at;
    at += step.length;
  }
  return std::string_view::npos;
}

std::string RepairUtf8(std::string_view bytes, bool* replaced) {
  std::string out;
  out.reserve(bytes.size());
  bool any = false;
  // Valid characters are copied byte for byte, and each invalid step becomes a single U+FFFD, so a
  // cut-off three-byte sequence yields one replacement. The output can therefore grow past the
  // reserved size.
  for (std::size_t at = 0; at < bytes.size();) {
    const Utf8Step step = NextUtf8(bytes, at);
    if (step.valid) {
      out.append(bytes.substr(at, step.length));
    } else {
      AppendUtf8(out, kReplacementCharacter);
      any = true;
    }
    at += step.length;
  }
  if (replaced != nullptr) *replaced = any;
  return out;
}

}  // namespace rc
