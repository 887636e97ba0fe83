// One control model and its window, kept in step both ways: the core's
// changes are mirrored onto the window (quietly, so nothing echoes back), the
// user's edits go into the model, and the window's events reach the handlers
// given in `events`.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>

#include "shell/Controls.h"
#include "shell/ControlEvents.h"
#include "win32/CanvasWindow.h"
#include "win32/CaptionDraw.h"

namespace rc {

// The state of Shift, Ctrl and Alt as the handlers take it: 1, 2 and 4.
int ShiftState();

// Posted to the parent when the user chose an entry of a list box (wParam:
// the box's id); the parent calls ChooseListEntry.
inline constexpr UINT kListChosen = WM_APP + 2;

class ControlWindow {
 public:
  // Creates the window as a child of parent; id comes back in its notifications.
  ControlWindow(Control& control, HWND parent, int id);
  ~ControlWindow();
  ControlWindow(const ControlWindow&) = delete;
  ControlWindow& operator=(const ControlWindow&) = delete;

  Control& Model() { return control_; }
  HWND Handle() const { return hwnd_; }
  // Where the keyboard focus goes: the edit field of a list box, else the control.
  HWND FocusTarget() const;
  CanvasWindow* Canvas() { return canvas_.get(); }
  ControlEvents events;

  // Copies the model's state onto the window.
  void Mirror();
  // Puts the window on the control's box and gives it the control's font,
  // both at scale times their design size.
  void Place(double scale, int dpi);

  // What the parent window hears about this control.
  void OnCommand(int code);
  void OnScroll(int code);
  // The entry the list box shows as chosen goes into the model, then to the click handler.
  void ChooseListEntry();
  // true while a list box's list is dropped down.
  bool ListOpen() const;
  void OnDrawItem(const DRAWITEMSTRUCT& item);
  // Draws the face of a label or button and its caption onto dc in box, as
  // the window shows it; anything of the caption outside box is cut off there.
  void DrawFace(HDC dc, const RECT& box, UINT state);
  // The caption alone, as DrawFace puts it into box, in the colours set on dc.
  void DrawCaptionIn(HDC dc, const RECT& box);
  // The caption as it is laid out now (labels and buttons).
  const CaptionLayout& Caption() const { return caption_.Layout(); }

  // Set while the window system gives the focus back on activation: that is
  // no focus event of the user's.
  static bool activationFocus;

 private:
  HWND Create(HWND parent, int id);
  void MirrorList();
  void FitListToItems();
  void FitBoxHeight(int height);
  void FitCaption();
  static LRESULT CALLBACK Subclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                   DWORD_PTR self);

  Control& control_;
  std::unique_ptr<CanvasWindow> canvas_;
  HWND hwnd_ = nullptr;
  bool mirroring_ = false;
  HFONT font_ = nullptr;
  CaptionFont caption_;
  Colour shownBack_;
  int dpi_ = 96;
  double scale_ = 1.0;
  bool placed_ = false;
};

}  // namespace rc
