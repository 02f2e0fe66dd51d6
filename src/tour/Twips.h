// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Tour {

// Positions in the window's design are in twips (1/1440 inch); the screen wants pixels.
int twipsToPixels(int twips, int logicalDpi);

} // namespace Tour
