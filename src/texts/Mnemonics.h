// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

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

// The key a caption's mark gives, case folded ("&Open" gives 'o'); a null character when the
// caption marks no letter ("&&" shows an '&' and marks nothing).
inline QChar key(const QString &caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        if (caption.at(i + 1) != QLatin1Char('&'))
            return caption.at(i + 1).toCaseFolded();
        ++i;
    }
    return {};
}

// The captions of one window, in order of precedence, with no key used twice: a caption whose
// key an earlier one holds marks the first of its own letters that none holds yet, keeping its
// words ("&Case sensitive" after "&Cancel" gives "C&ase sensitive"). A caption that has no
// mark, or no free letter, stays as it is.
inline QStringList distinct(const QStringList &captions)
{
    QStringList result;
    QSet<QChar> used;
    for (const QString &caption : captions) {
        const QChar taken = key(caption);
        if (taken.isNull() || !used.contains(taken)) {
            if (!taken.isNull())
                used.insert(taken);
            result.append(caption);
            continue;
        }
        // The caption without its mark, then the mark before its first free letter.
        QString plain;
        for (qsizetype i = 0; i < caption.size(); ++i) {
            if (caption.at(i) == QLatin1Char('&') && i + 1 < caption.size()) {
                if (caption.at(i + 1) == QLatin1Char('&')) {
                    plain.append(QStringLiteral("&&"));
                    ++i;
                    continue;
                }
                continue; // the mark itself
            }
            plain.append(caption.at(i));
        }
        QString moved = caption;
        for (qsizetype i = 0; i < plain.size(); ++i) {
            if (plain.at(i) == QLatin1Char('&')) {
                ++i; // an escaped '&' shows, and is no letter to mark
                continue;
            }
            const QChar c = plain.at(i).toCaseFolded();
            if (plain.at(i).isLetterOrNumber() && !used.contains(c)) {
                moved = plain.left(i) + QLatin1Char('&') + plain.mid(i);
                used.insert(c);
                break;
            }
        }
        result.append(moved);
    }
    return result;
}

} // namespace Mnemonics
