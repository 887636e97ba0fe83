/*
 * Measures UTF-8 text in fixed columns by looking each decoded character up in two sorted range
 * tables, and shortens text to a width. DisplayWidth adds up every character's width, while
 * CutToWidth walks whole clusters so that no cut parts a character from what belongs to it.
 */
#include "base/TextWidth.h"

#include <algorithm>

#include "base/Utf8.h"
#include "base/WidthTables.h"

namespace rc {
namespace {

constexpr char32_t kZeroWidthJoiner = 0x200D;
constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

// A binary search finds the first run starting above the character, and only the run before it can
// hold it. With runs 10..20 and 30..40, 35 falls inside 30..40, while 25 lands after 10..20 and is
// past its end.
bool InRanges(const tables::CodeRange* ranges, std::size_t size, char32_t character) {
  const tables::CodeRange* end = ranges + size;
  const tables::CodeRange* found = std::upper_bound(
      ranges, end, character, [](char32_t c, const tables::CodeRange& range) { return c < range.first; });
  return found != ranges && character <= (found - 1)->last;
}

struct Cluster {
  std::size_t length;  // bytes
  std::size_t width;   // columns
};

// A character with the zero-width ones after it, and whatever a joiner joins on.
Cluster NextCluster(std::string_view utf8, std::size_t at) {
  Cluster cluster{0, 0};
  // Zero-width characters always join the cluster; a character with width ends it unless the one
  // before was a valid joiner. So a letter with a combining mark is one cluster of width 1.
  bool joined = true;  // the first character always belongs
  while (at + cluster.length < utf8.size()) {
    const Utf8Step step = NextUtf8(utf8, at + cluster.length);
    const int width = CharacterWidth(step.character);
    if (!joined && width != 0) break;
    joined = step.valid && step.character == kZeroWidthJoiner;
    cluster.length += step.length;
    cluster.width += static_cast<std::size_t>(width);
  }
  return cluster;
}

}  // namespace

int CharacterWidth(char32_t character) {
  if (InRanges(tables::kZeroWidth, tables::kZeroWidthSize, character)) return 0;
  if (InRanges(tables::kWideWidth, tables::kWideWidthSize, character)) return 2;
  return 1;
}

std::size_t DisplayWidth(std::string_view utf8) {
  std::size_t width = 0;
  for (std::size_t at = 0; at < utf8.size();) {
    const Utf8Step step = NextUtf8(utf8, at);
    width += static_cast<std::size_t>(CharacterWidth(step.character));
    at += step.length;
  }
  return width;
}

std::string CutToWidth(std::string_view utf8, std::size_t columns) {
  if (DisplayWidth(utf8) <= columns) return std::string(utf8);
  if (columns == 0) return {};
  // For "abcdef" in 4 columns, room is 3 and "abc…" is returned. A wide cluster that would cross
  // the limit is left out whole, so the result can be a column narrower.
  const std::size_t room = columns - 1;  // one for the ellipsis
  std::size_t at = 0, width = 0;
  while (at < utf8.size()) {
    const Cluster cluster = NextCluster(utf8, at);
    if (width + cluster.width > room) break;
    width += cluster.width;
    at += cluster.length;
  }
  return std::string(utf8.substr(0, at)) + std::string(kEllipsis);
}

}  // namespace rc
