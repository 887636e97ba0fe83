// Reading the text canvas back as lines and columns, the way the user sees it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/PictureBox.h"
#include "base/Platform.h"

namespace rc::test {

// One printed text placed on the canvas grid of its own font size:
// line k starts at y = k * h, column c at x = (c - 1) * w.
struct PlacedText {
  int line = 0;
  int column = 1;
  std::string text;
  double points = 8.0;
};

std::vector<PlacedText> PlacedTexts(const PictureBox& canvas, CanvasMetrics& metrics);

// The text printed starting exactly at that line and column, if any.
std::optional<std::string> TextAt(const PictureBox& canvas, CanvasMetrics& metrics, int line, int column);

// Every line as one string, texts laid out at their columns, trailing blanks
// kept as printed; a line with nothing on it is empty. Texts that would
// overlap an earlier one on the same line are reported by throwing, so a text
// running into the next column shows up as a failure.
std::vector<std::string> CanvasLines(const PictureBox& canvas, CanvasMetrics& metrics);

struct AtColumn {
  int column;
  std::string text;
};
// One expected canvas line: each text starting at its column, blanks between.
std::string LineOf(const std::vector<AtColumn>& texts);

}  // namespace rc::test
