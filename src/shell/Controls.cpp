#include "shell/Controls.h"

namespace rc {

Control::Control(std::string name, ControlKind kind, ControlGeometry geometry, std::string caption, FontSpec font,
                 Colour back, int tabIndex)
    : name_(std::move(name)),
      kind_(kind),
      geometry_(geometry),
      text_(std::move(caption)),
      font_(std::move(font)),
      back_(back),
      tabIndex_(tabIndex) {}

void Control::SetText(std::string text) {
  text_ = std::move(text);
  Notify();
}

void Control::SetBackColour(Colour colour) {
  back_ = colour;
  Notify();
}

void Control::Notify() {
  if (onChanged) onChanged(*this);
}

void ComboBox::Clear() {
  items_.clear();
  listIndex_ = -1;
  Notify();
}

void ComboBox::AddItem(std::string item) {
  items_.push_back(std::move(item));
  Notify();
}

void ComboBox::SetListIndexFromView(int index) {
  if (index < 0 || index >= ListCount()) {
    listIndex_ = -1;
    return;
  }
  listIndex_ = index;
  SetTextFromView(items_[static_cast<size_t>(index)]);
}

void ScrollBar::SetValue(int value) {
  if (value < min_) value = min_;
  if (value > max_) value = max_;
  if (value == value_) return;
  value_ = value;
  Notify();
  if (onValueChange) onValueChange();
}

void ScrollBar::SetMin(int min) {
  min_ = min;
  Notify();
  if (value_ < min_) SetValue(min_);
}

void ScrollBar::SetLargeChange(int rows) {
  if (rows < 1 || rows == largeChange_) return;
  largeChange_ = rows;
  Notify();
}

void ScrollBar::SetMax(int max) {
  max_ = max;
  Notify();
  if (value_ > max_) SetValue(max_);
}

}  // namespace rc
