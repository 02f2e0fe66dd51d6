#pragma once

#include <QString>

// Captions mark their keyboard shortcut letter with '&'.
namespace Mnemonics {

// The caption as read out or shown without its shortcut mark ("&Open" -> "Open").
inline QString removed(QString caption)
{
    return caption.remove(QLatin1Char('&'));
}

// Any text (a word, a file name) as a caption that shows every '&' and marks no letter.
inline QString escaped(QString text)
{
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace Mnemonics
