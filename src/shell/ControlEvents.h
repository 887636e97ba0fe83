// What a window hands on from a control's real widget to Form1's handlers.
// Every front end binds the same events (Form1::EventsOf), so the two
// editions answer the same clicks and keys.
#pragma once

#include <functional>
#include <string>

namespace rc {

struct ControlEvents {
  std::function<void()> click;  // a button clicked, or a list entry chosen (after the model took it)
  std::function<void(int keyCode, int shift)> keyUp;
  std::function<void(int button, int shift, double x, double y)> mouseDown;  // twips inside the control
  std::function<void()> gotFocus;  // focus moved here by the user, not by window activation
  std::function<void()> returnPressed;  // Return typed in a text box
  // Text pasted onto the control (Ctrl+V, or the canvas's "Paste Athletes"), Windows-1252.
  std::function<void(const std::string& text)> paste;
};

}  // namespace rc
