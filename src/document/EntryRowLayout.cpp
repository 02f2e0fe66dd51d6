// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/EntryRowLayout.h"

EntryRowLayout EntryRowLayout::compute(double innerWidth, int columns)
{
    EntryRowLayout layout;
    if (columns >= 2) {
        const double w = (innerWidth - 1050) / (columns - 1);
        for (int i = 1; i <= columns - 1; ++i)
            layout.wordBoxes.append({(i - 1) * w + 600, w});
    }
    layout.addButtonLeft = innerWidth - 420;
    return layout;
}
