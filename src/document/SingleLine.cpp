// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/SingleLine.h"

namespace {

bool isBreak(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

} // namespace

namespace SingleLine {

bool holdsBreaks(QStringView text)
{
    for (const QChar c : text) {
        if (isBreak(c) || c == QLatin1Char('\t'))
            return true;
    }
    return false;
}

QString text(QStringView text)
{
    qsizetype end = text.size();
    while (end > 0 && isBreak(text[end - 1]))
        --end;
    QString out;
    out.reserve(end);
    for (qsizetype i = 0; i < end; ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r') && i + 1 < end && text[i + 1] == QLatin1Char('\n'))
            continue; // CR LF is one break
        out.append(isBreak(c) || c == QLatin1Char('\t') ? QLatin1Char(' ') : c);
    }
    return out;
}

} // namespace SingleLine
