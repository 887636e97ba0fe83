#include "views/CaptionFit.h"

#include <algorithm>
#include <cmath>

namespace rc {
namespace {

constexpr double kShrinkStep = 0.95;
constexpr double kSmallestShare = 0.5;

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

CaptionLayout LayOut(const std::string& text, double width, double height, double size, const CaptionFace& face,
                     bool wrap) {
  CaptionLayout layout;
  layout.size = size;
  layout.lines = wrap ? WrapCaption(text, width, face.width) : std::vector<std::string>{text};
  // Whole pixels, so that every line's baseline falls on one.
  layout.lineHeight = std::ceil(face.inkAbove + face.inkBelow) + 1;
  layout.firstBaseline = std::ceil(face.inkAbove);
  layout.inkTop = layout.firstBaseline - face.inkAbove;
  layout.inkBottom = layout.firstBaseline + static_cast<double>(layout.lines.size() - 1) * layout.lineHeight +
                     face.inkBelow;
  for (const std::string& line : layout.lines) layout.widest = std::max(layout.widest, face.width(line));
  layout.fits = layout.widest <= width && layout.inkBottom <= height;
  return layout;
}

}  // namespace

std::vector<std::string> WrapCaption(const std::string& text, double width,
                                     const std::function<double(const std::string&)>& measure) {
  std::vector<std::string> lines;
  for (const std::string& paragraph : Split(text, '\n')) {
    std::string line;
    for (const std::string& word : Split(paragraph, ' ')) {
      const std::string longer = line.empty() ? word : line + ' ' + word;
      if (!line.empty() && measure(longer) > width) {
        lines.push_back(line);
        line = word;
      } else {
        line = longer;
      }
    }
    lines.push_back(line);
  }
  return lines;
}

CaptionLayout FitCaption(const std::string& text, double width, double height, double wanted,
                         const std::function<CaptionFace(double size)>& face, bool wrap) {
  CaptionLayout layout = LayOut(text, width, height, wanted, face(wanted), wrap);
  for (double size = wanted * kShrinkStep; !layout.fits && size >= wanted * kSmallestShare; size *= kShrinkStep) {
    layout = LayOut(text, width, height, size, face(size), wrap);
  }
  return layout;
}

}  // namespace rc
