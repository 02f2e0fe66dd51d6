// SPDX-License-Identifier: GPL-3.0-or-later
#include "tour/Twips.h"

#include <QtMath>

namespace Tour {

int twipsToPixels(int twips, int logicalDpi)
{
    return qRound(double(twips) * logicalDpi / 1440.0);
}

} // namespace Tour
