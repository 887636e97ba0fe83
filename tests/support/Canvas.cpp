#include "support/Canvas.h"

#include <cmath>
#include <stdexcept>

namespace rc::test {

std::vector<PlacedText> PlacedTexts(const PictureBox& canvas, CanvasMetrics& metrics) {
  std::vector<PlacedText> placed;
  for (const CanvasItem& item : canvas.Items()) {
    const auto* text = std::get_if<CanvasText>(&item);
    if (!text) continue;
    double h = metrics.TextHeight("hi", text->points);
    double w = metrics.AverageCharWidth(text->points);
    double line = text->y / h;
    double column = text->x / w + 1;
    if (std::abs(line - std::round(line)) > 1e-6 || std::abs(column - std::round(column)) > 1e-6) {
      throw std::logic_error("text off the line/column grid: " + text->text);
    }
    placed.push_back({static_cast<int>(std::lround(line)), static_cast<int>(std::lround(column)), text->text,
                      text->points});
  }
  return placed;
}

std::optional<std::string> TextAt(const PictureBox& canvas, CanvasMetrics& metrics, int line, int column) {
  for (const PlacedText& p : PlacedTexts(canvas, metrics)) {
    if (p.line == line && p.column == column) return p.text;
  }
  return std::nullopt;
}

std::vector<std::string> CanvasLines(const PictureBox& canvas, CanvasMetrics& metrics) {
  std::vector<std::string> lines;
  std::vector<std::vector<bool>> used;
  for (const PlacedText& p : PlacedTexts(canvas, metrics)) {
    if (p.line < 0) throw std::logic_error("text above the canvas: " + p.text);
    auto row = static_cast<size_t>(p.line);
    if (lines.size() <= row) {
      lines.resize(row + 1);
      used.resize(row + 1);
    }
    auto start = static_cast<size_t>(p.column - 1);
    std::string& text = lines[row];
    if (text.size() < start + p.text.size()) {
      text.resize(start + p.text.size(), ' ');
      used[row].resize(text.size(), false);
    }
    for (size_t i = 0; i < p.text.size(); ++i) {
      if (used[row][start + i]) {
        throw std::logic_error("overlapping texts on line " + std::to_string(p.line) + ": \"" + p.text +
                               "\" at column " + std::to_string(p.column) + " over \"" + text + "\"");
      }
      used[row][start + i] = true;
      text[start + i] = p.text[i];
    }
  }
  return lines;
}

std::string LineOf(const std::vector<AtColumn>& texts) {
  std::string line;
  for (const AtColumn& t : texts) {
    auto start = static_cast<size_t>(t.column - 1);
    if (line.size() > start) throw std::logic_error("expected texts overlap: " + t.text);
    line.resize(start, ' ');
    line += t.text;
  }
  return line;
}

}  // namespace rc::test
