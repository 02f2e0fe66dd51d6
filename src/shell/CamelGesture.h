// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCore/qnamespace.h>

// The hidden gesture of the About box: Shift+click the first hot spot, Shift+click the second,
// then double-click the logo. Only a left-button press with Shift and no other modifier counts.
class CamelGesture
{
public:
    enum class Spot { First, Second };

    // A mouse-button press on a hot spot.
    void press(Spot spot, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    // The double-click on the logo: true when the gesture is complete. Always starts over.
    bool logoDoubleClicked();

    int state() const { return m_state; }

private:
    int m_state = 0;
};
