// Keeps every text of a printed line inside its own column and the whole line
// inside the printable width, whatever the face and however long the texts.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace rc {

struct PrintPiece {
  double mm;          // from the left edge of the printable area
  std::string text;   // Windows-1252
};

struct PlacedPiece {
  double mm;
  std::string text;   // Windows-1252, possibly cut and ending in "…"
  double points;      // the size it is set in, at most the line's size
};

// The width of a text in millimetres when set at a size in points.
using TextWidthMm = std::function<double(const std::string& text, double points)>;

// The blank left between a text and the next column, wide enough that the
// two never read, or extract, as one word.
inline constexpr double kColumnGapMm = 0.5;

// Lays out one line of texts placed at millimetre positions. A text's column
// ends at the next text's place (an empty text still marks its column) or,
// for the last one, at the printable width. A text too wide for its column:
//  - a number is set smaller until it fits, since a cut number would read as
//    another value;
//  - any other text is cut and ends in "…";
//  - the only text of its line wraps at blanks onto further lines at the same
//    place instead (cut where a single word is wider than the page).
// Returns the physical lines, usually one; empty texts are left out.
std::vector<std::vector<PlacedPiece>> FitPrintedLine(std::vector<PrintPiece> pieces, double printableMm,
                                                     double points, const TextWidthMm& width);

// True for "12", "-3", "0.845", "-2147483.648": texts that must not be cut.
bool IsNumberText(const std::string& text);

}  // namespace rc
