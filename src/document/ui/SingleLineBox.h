// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/SingleLine.h"

#include <QLineEdit>

#include <algorithm>

namespace SingleLine {

// A box's new text that holds line breaks or tabs (pasted, dropped) is made one line in the box
// itself, the cursor kept where it was as far as the text reaches; setting it signals the change
// again with the clean text. False when text was one line already.
inline bool flattenInBox(QLineEdit *box, const QString &text)
{
    if (!holdsBreaks(text))
        return false;
    const int cursor = box->cursorPosition();
    const QString single = SingleLine::text(text);
    box->setText(single);
    box->setCursorPosition(std::min(cursor, int(single.size())));
    return true;
}

} // namespace SingleLine
