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

}  // namespace rc
