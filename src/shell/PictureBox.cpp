#include "shell/PictureBox.h"

namespace rc {

PictureBox::PictureBox(const ControlDesign& design, CanvasMetrics& metrics) : Control(design), metrics_(&metrics) {}

void PictureBox::Cls() {
  items_.clear();
  CurrentX = 0;
  CurrentY = 0;
  Notify();
}

void PictureBox::PrintLine(const std::string& text) {
  if (!text.empty()) items_.push_back(CanvasText{CurrentX, CurrentY, text, fontSize_});
  CurrentX = 0;
  CurrentY += TextHeight("hi");
  Notify();
}

void PictureBox::PrintText(const std::string& text) {
  if (!text.empty()) items_.push_back(CanvasText{CurrentX, CurrentY, text, fontSize_});
  CurrentX += CharWidth() * static_cast<double>(text.size());
  Notify();
}

void PictureBox::DrawBox(double x, double y, double width, double height, bool filled) {
  items_.push_back(CanvasBox{x, y, width, height, filled});
  Notify();
}

void PictureBox::PrintAtColumn(int line, int column, const std::string& text) {
  CurrentY = line * TextHeight("hi");
  CurrentX = (column - 1) * CharWidth();
  PrintText(text);
}

void PictureBox::DrawFigure(const Figure& figure, int line, double pointSize) {
  const double left = figure.x, top = line * TextHeight("hi");
  for (const FigureLine& l : figure.lines) items_.push_back(CanvasLine{left + l.x1, top + l.y1, left + l.x2, top + l.y2, l.light});
  for (const FigurePoint& p : figure.points) items_.push_back(CanvasPoint{left + p.x, top + p.y, pointSize, p.filled});
  for (const FigureText& t : figure.texts) {
    if (!t.text.empty()) items_.push_back(CanvasText{left + t.x, top + t.y, t.text, fontSize_});
  }
  Notify();
}

}  // namespace rc
