// How many fixed columns UTF-8 text takes, for the canvas's and the paper's
// columns: an East Asian Wide or Fullwidth character takes two, a combining
// or enclosing mark and a format character (zero-width joiner, variation
// selector) none, every other character one (so does an invalid byte, which
// shows as U+FFFD). The tables come from tools/make-text-tables.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rc {

int CharacterWidth(char32_t character);
std::size_t DisplayWidth(std::string_view utf8);

// The text when it fits in `columns`; else its longest start that fits in
// columns - 1, followed by "…" (U+2026, one column). A cut falls only between
// characters, never between a character and the marks on it nor inside a
// joined sequence; with no column at all nothing is left.
std::string CutToWidth(std::string_view utf8, std::size_t columns);

}  // namespace rc
