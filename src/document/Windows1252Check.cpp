// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/Windows1252Check.h"

#include "platform/Windows1252.h"

QStringList textsOutsideWindows1252(const QStringList &headers, const QList<QStringList> &entries, int limit)
{
    QStringList found;
    const auto consider = [&](const QString &text) {
        if (!Windows1252::canEncode(text) && !found.contains(text))
            found.append(text);
        return found.size() >= limit;
    };
    if (limit <= 0)
        return found;
    for (const QString &header : headers) {
        if (consider(header))
            return found;
    }
    for (const QStringList &entry : entries) {
        for (const QString &cell : entry) {
            if (consider(cell))
                return found;
        }
    }
    return found;
}

QStringList textsOutsideWindows1252(const QStringList &headers, const DictionaryCells &cells, int limit)
{
    QStringList found = textsOutsideWindows1252(headers, QList<QStringList>(), limit);
    if (limit <= 0 || found.size() >= limit)
        return found;
    for (int row = 0; row < cells.rowCount(); ++row) {
        for (int column = 0; column < cells.columnCount(); ++column) {
            const QStringView cell = cells.view(row, column);
            if (Windows1252::canEncode(cell) || found.contains(cell))
                continue;
            found.append(cell.toString());
            if (found.size() >= limit)
                return found;
        }
    }
    return found;
}
