// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/Twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace Twips {

double logicalDpi()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    return dpi > 0 ? dpi : 96.0;
}

int toPixels(double twips)
{
    // Layout values are small; anything else (a stored place, see WindowPlacement::fromTwips)
    // is kept far from the int range, where a sum of place and size would overflow.
    constexpr double limit = 1 << 29;
    const double pixels = twips * logicalDpi() / 1440.0;
    return std::isnan(pixels) ? 0 : int(std::lround(std::clamp(pixels, -limit, limit)));
}

double fromPixels(int pixels)
{
    return std::round(pixels * 1440.0 / logicalDpi());
}

} // namespace Twips
