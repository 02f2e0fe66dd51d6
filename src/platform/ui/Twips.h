// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// Window layouts are designed in twips (1/1440 inch); widgets are placed in pixels of the
// screen's logical resolution (96 dpi: 15 twips to a pixel).
namespace Twips {

double logicalDpi();
int toPixels(double twips);
double fromPixels(int pixels);
// The layouts' shorthand for toPixels.
inline int px(double twips)
{
    return toPixels(twips);
}

} // namespace Twips
