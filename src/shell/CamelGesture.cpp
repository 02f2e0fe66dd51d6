// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/CamelGesture.h"

void CamelGesture::press(Spot spot, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // The keypad flag comes with some key events only; it is no modifier the user holds.
    if (button != Qt::LeftButton || (modifiers & ~Qt::KeypadModifier) != Qt::ShiftModifier)
        return;
    if (spot == Spot::First)
        m_state = m_state == 0 ? 1 : 0;
    else
        m_state = m_state == 1 ? 2 : 0;
}

bool CamelGesture::logoDoubleClicked()
{
    const bool complete = m_state == 2;
    m_state = 0;
    return complete;
}
