// The handlers take key codes, shift states and mouse buttons as the Windows
// toolkit reports them (Delete = 46; Shift 1, Ctrl 2, Alt 4; left button 1).
#pragma once

#include <Qt>

namespace rc {

int WindowsKeyCode(int qtKey);  // 0 for a key without one
int ShiftMask(Qt::KeyboardModifiers modifiers);
int MouseButtonCode(Qt::MouseButton button);

}  // namespace rc
