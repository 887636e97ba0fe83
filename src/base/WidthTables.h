// Display width classes, generated at build time by tools/make-text-tables
// from Python's Unicode database; only TextWidth.cpp reads them.
#pragma once

#include <cstddef>

namespace rc::tables {

// First and last code point of a run, the runs sorted and apart.
struct CodeRange {
  char32_t first;
  char32_t last;
};

// Combining marks, enclosing marks and format characters (joiners, variation selectors).
extern const CodeRange kZeroWidth[];
extern const std::size_t kZeroWidthSize;
// East Asian Wide and Fullwidth.
extern const CodeRange kWideWidth[];
extern const std::size_t kWideWidthSize;

}  // namespace rc::tables
