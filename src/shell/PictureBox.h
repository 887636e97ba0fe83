// The text canvas: what is drawn is kept as a display list in twips, so the
// window paints it and the tests read it.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "shell/Controls.h"
#include "base/Platform.h"

namespace rc {

struct CanvasText {
  double x = 0, y = 0;  // top-left of the text, twips
  std::string text;
  double points = 8.0;
};

struct CanvasBox {
  double x = 0, y = 0, width = 0, height = 0;  // twips
  bool filled = true;                           // black
};

// A thin line, as a chart's axes and the line through its points: black,
// or grey where it is light (what the main line is seen against).
struct CanvasLine {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // twips
  bool light = false;
};

// A chart's point: a small square centred on x, y.
struct CanvasPoint {
  double x = 0, y = 0, size = 0;  // twips
  bool filled = false;            // black; otherwise an outline
};

using CanvasItem = std::variant<CanvasText, CanvasBox, CanvasLine, CanvasPoint>;

class PictureBox : public Control {
 public:
  PictureBox(const ControlDesign& design, CanvasMetrics& metrics);

  // Erases everything; the print position goes to the top-left corner.
  void Cls();
  double FontSize() const { return fontSize_; }
  void SetFontSize(double points) { fontSize_ = points; }
  double TextHeight(const std::string& text) const { return metrics_->TextHeight(text, fontSize_); }
  double CharWidth() const { return metrics_->AverageCharWidth(fontSize_); }

  double CurrentX = 0, CurrentY = 0;
  // Prints at the print position and moves it to the start of the next line.
  void PrintLine(const std::string& text);
  // Prints at the print position and leaves it right behind the text.
  void PrintText(const std::string& text);
  void DrawBox(double x, double y, double width, double height, bool filled);
  // Prints at canvas line `line` (from 0) and column `column` (from 1).
  void PrintAtColumn(int line, int column, const std::string& text);
  // Draws a figure laid out in twips with its top-left corner at line `line`;
  // its texts are set in the current font, its points pointSize wide.
  void DrawFigure(const Figure& figure, int line, double pointSize);

  const std::vector<CanvasItem>& Items() const { return items_; }

 private:
  CanvasMetrics* metrics_;
  double fontSize_ = 8.0;
  std::vector<CanvasItem> items_;
};

}  // namespace rc
