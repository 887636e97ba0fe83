// Picture1 on screen: paints the canvas's display list on white, at the
// form's scale, so the picture is the same at any window size.
#pragma once

#include <windows.h>

#include "shell/PictureBox.h"
#include "shell/ControlEvents.h"

namespace rc {

class CanvasWindow {
 public:
  // Creates the window as a child of parent; events are read when they happen.
  CanvasWindow(PictureBox& picture, const ControlEvents& events, HWND parent, int id);
  HWND Handle() const { return hwnd_; }
  const PictureBox& Picture() const { return picture_; }
  void SetScale(double scale, int dpi);
  // A point of the window's inside (pixels) in the canvas's own twips.
  POINT ToTwips(int x, int y) const;
  // The reverse: where a point of the canvas shows, in pixels of the inside.
  POINT ToPixels(double xTwips, double yTwips) const;

 private:
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void Paint(HDC dc, const RECT& inside) const;

  PictureBox& picture_;
  const ControlEvents& events_;
  HWND hwnd_ = nullptr;
  double scale_ = 1.0;
  int dpi_ = 96;
};

}  // namespace rc
