// Fonts and colours of the controls, mapped onto what the machine has.
#pragma once

#include <QFont>
#include <QWidget>

#include "shell/Controls.h"

namespace rc {

// "MS Sans Serif" becomes a sans-serif face and "Courier" a fixed-pitch one;
// an empty face or 0 points is the toolkit's default font. scale: the size
// of the form on screen against its design size.
QFont ControlFont(const FontSpec& wanted, double scale = 1.0);

// Paints the part of the widget that carries the control's back colour: the
// face of a button or scroll bar, the field of a text or combo box, the
// background of a label or canvas.
void ApplyBackColour(QWidget& widget, ControlKind kind, Colour colour);

}  // namespace rc
