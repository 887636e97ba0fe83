// Fonts and colours of the controls, mapped onto what Windows has.
#pragma once

#include <windows.h>

#include <string>

#include "shell/Controls.h"

namespace rc {

// true when the machine has an outline (TrueType or OpenType) face of that
// name: bitmap faces turn blocky when the window is scaled.
bool MachineHasFace(const std::wstring& face);

// The face a control's font is drawn in: for the design's bitmap faces the
// first outline face of a list that the machine has ("Courier" labels in
// "Courier New" bold, "MS Sans Serif" buttons in "Microsoft Sans Serif", then
// "Tahoma" or "Segoe UI"), else the face named.
const std::wstring& ShownFace(const std::string& wanted);

// The control's font at `pixels` high (its em): the face ShownFace picks, the
// design's weight. An empty face or 0 points is the system's message font
// at dpi, scale times its size.
HFONT CreateControlFont(const FontSpec& wanted, double pixels, int dpi, double scale);
// The size in pixels the design asks for at dpi and scale (0 for the system's font).
double ControlFontPixels(const FontSpec& wanted, int dpi, double scale);

COLORREF ShownColour(Colour colour);

// An owner-drawn push button: flat, in its back colour, with a thin frame, a
// heavier one while it has the focus, and a darker face while pressed. The
// caption is drawn by the caller.
void DrawFlatButtonFace(const DRAWITEMSTRUCT& item, Colour back);

}  // namespace rc
