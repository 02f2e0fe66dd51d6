// SPDX-License-Identifier: GPL-3.0-or-later
#include "selftest/ui/DialogMetrics.h"

#include "platform/ui/Twips.h"

#include <QFontMetrics>
#include <QWidget>

#include <algorithm>
#include <cmath>

DialogMetrics::DialogMetrics(const QWidget *widget)
{
    // 13 pixels is the line height of the 8-point font the twips were chosen for.
    const int height = widget->fontMetrics().height();
    m_scale = std::clamp(height / 13.0, 1.0, 2.0);
}

int DialogMetrics::px(double twips) const
{
    return Twips::toPixels(twips * m_scale);
}
