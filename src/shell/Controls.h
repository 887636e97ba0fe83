// Models of the window's controls. The core sets captions, texts, colours,
// list items and scroll values here; the window mirrors them onto real
// widgets and feeds the user's edits back. Text is Windows-1252 bytes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace rc {

enum class ControlKind { Label, Button, TextBox, ComboBox, Picture, ScrollBar };

struct Colour {
  bool buttonFace = true;  // the system button-face colour
  uint8_t r = 0, g = 0, b = 0;
  static constexpr Colour ButtonFace() { return Colour{}; }
  static constexpr Colour Rgb(uint8_t r, uint8_t g, uint8_t b) { return Colour{false, r, g, b}; }
  friend bool operator==(const Colour&, const Colour&) = default;
};

// 0x8080FF: the button of the current screen or mode.
inline constexpr Colour ActiveButtonColour = Colour::Rgb(255, 128, 128);
inline constexpr Colour WindowBackground = Colour::Rgb(192, 255, 255);

struct FontSpec {
  std::string face;
  double points = 8.0;
  bool bold = false;
};

struct ControlGeometry {
  int left = 0, top = 0, width = 0, height = 0;  // twips, within the client area
};

// One row of the window's control table (shell/ControlTable.h).
struct ControlDesign {
  const char* name;
  ControlKind kind;
  ControlGeometry geometry;
  const char* caption;
  FontSpec font;
  Colour back;
  int tabIndex;
};

class Control {
 public:
  Control(std::string name, ControlKind kind, ControlGeometry geometry, std::string caption, FontSpec font,
          Colour back, int tabIndex);
  explicit Control(const ControlDesign& design)
      : Control(design.name, design.kind, design.geometry, design.caption, design.font, design.back, design.tabIndex) {}
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control() = default;

  const std::string& Name() const { return name_; }
  ControlKind Kind() const { return kind_; }
  const ControlGeometry& Geometry() const { return geometry_; }
  const FontSpec& Font() const { return font_; }
  int TabIndex() const { return tabIndex_; }  // -1: not a tab stop

  // Caption of a label or button, edit text of a text box or combo box.
  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  // The user typed: the model follows without echoing back to the window.
  void SetTextFromView(std::string text) { text_ = std::move(text); }

  Colour BackColour() const { return back_; }
  void SetBackColour(Colour colour);

  // Called after every change the core makes, so the window can mirror it.
  std::function<void(Control&)> onChanged;

 protected:
  void Notify();

 private:
  std::string name_;
  ControlKind kind_;
  ControlGeometry geometry_;
  std::string text_;
  FontSpec font_;
  Colour back_;
  int tabIndex_;
};

class ComboBox : public Control {
 public:
  using Control::Control;
  void Clear();
  void AddItem(std::string item);
  int ListCount() const { return static_cast<int>(items_.size()); }
  const std::string& List(int index) const { return items_.at(static_cast<size_t>(index)); }
  const std::vector<std::string>& Items() const { return items_; }
  int ListIndex() const { return listIndex_; }
  // Selecting an entry puts it into the edit text, as a drop-down list does.
  void SetListIndexFromView(int index);

 private:
  std::vector<std::string> items_;
  int listIndex_ = -1;
};

class ScrollBar : public Control {
 public:
  using Control::Control;
  int Min() const { return min_; }
  int Max() const { return max_; }
  int Value() const { return value_; }
  // A changed value raises the Change event at once, inside the call, so
  // redraws nest exactly as the handlers expect.
  void SetValue(int value);
  void SetMin(int min);
  void SetMax(int max);  // a value above the new maximum drops to it (raising Change)
  // The rows one page of the canvas shows: Page Up and Page Down move by it,
  // and the thumb stands for that share of the content.
  int LargeChange() const { return largeChange_; }
  void SetLargeChange(int rows);
  std::function<void()> onValueChange;  // Form1's Change handler

 private:
  int min_ = 0, max_ = 0, value_ = 0, largeChange_ = 1;
};

}  // namespace rc
