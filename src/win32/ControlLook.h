// Fonts and colours of the controls, mapped onto what Windows has.
#pragma once

#include <windows.h>

#include <string>

#include "shell/Controls.h"

namespace rc {

// true when the machine has a font of that face.
bool MachineHasFace(const std::wstring& face);

// The control's font at scale times its design size: the face it names where
// the machine has it, else the nearest face that Windows ships; an empty face
// or 0 points is the system's message font.
HFONT CreateControlFont(const FontSpec& wanted, int dpi, double scale);

COLORREF ShownColour(Colour colour);

// An owner-drawn push button: flat, in its back colour, with a thin frame, a
// heavier one while it has the focus, and a darker face while pressed.
void DrawFlatButton(const DRAWITEMSTRUCT& item, Colour back);

}  // namespace rc
