#include "reports/CollectingPrinter.h"

namespace rc {

void CollectingPrinter::StartDocument(const std::string& fallbackPdfPath) {
  lines_.clear();
  current_.clear();
  figures_.clear();
  fallbackPdfPath_ = fallbackPdfPath;
}

void CollectingPrinter::SetFont(double points, bool bold) {
  points_ = points;
  bold_ = bold;
}

void CollectingPrinter::PrintAt(double mm, const std::string& text) { current_.push_back({mm, text}); }

void CollectingPrinter::EndLine() {
  lines_.push_back(std::move(current_));
  current_.clear();
}

void CollectingPrinter::PrintFigure(const Figure& figure) {
  if (!current_.empty()) EndLine();
  figures_.push_back({lines_.size(), figure});
}

PaperDocument CollectingPrinter::LayOut(const TextWidthMm& width, const PaperSheet& sheet) {
  return LayOutPaper(Lines(), points_, width, figures_, sheet);
}

std::string CollectingPrinter::DocumentName() const {
  // Either separator: the path is the platform's.
  const size_t slash = fallbackPdfPath_.find_last_of("/\\");
  std::string name = slash == std::string::npos ? fallbackPdfPath_ : fallbackPdfPath_.substr(slash + 1);
  const size_t dot = name.rfind('.');
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}

const std::vector<std::vector<PrintPiece>>& CollectingPrinter::Lines() {
  if (!current_.empty()) EndLine();
  return lines_;
}

}  // namespace rc
