// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/ClipboardFormat.h"

#include "document/DictionaryCells.h"
#include "document/VcbFormat.h"

#include <QStringView>

namespace {

QLatin1String marker()
{
    return QLatin1String(ClipboardFormat::Marker);
}

} // namespace

namespace ClipboardFormat {

QString encodeEntries(const DictionaryCells &cells, const QList<int> &rows)
{
    const int columns = cells.columnCount();
    qsizetype size = 32;
    for (const int row : rows) {
        for (int c = 0; c < columns; ++c)
            size += cells.view(row, c).size() + VcbSeparator.size();
    }
    QString text;
    text.reserve(size);
    text.append(marker()).append(QLatin1String("\r\n"));
    text.append(QStringLiteral("%1").arg(columns, 2, 10, QLatin1Char('0'))).append(QLatin1String("\r\n"));
    for (const int row : rows) {
        for (int c = 0; c < columns; ++c)
            text.append(cells.view(row, c)).append(VcbSeparator);
    }
    return text;
}

QString encodeText(const DictionaryCells &cells, const QList<int> &rows)
{
    const int columns = cells.columnCount();
    qsizetype size = 0;
    for (const int row : rows) {
        for (int c = 0; c < columns; ++c)
            size += cells.view(row, c).size() + 1;
        size += 2;
    }
    QString text;
    text.reserve(size);
    for (const int row : rows) {
        for (int c = 0; c < columns; ++c) {
            if (c > 0)
                text.append(QLatin1Char('\t'));
            text.append(cells.view(row, c));
        }
        text.append(QLatin1String("\r\n"));
    }
    return text;
}

bool isEntries(const QString &text)
{
    return text.startsWith(marker());
}

int columnCount(const QString &text)
{
    // The two characters after the marker's line break, read as a number (blanks first allowed).
    const QStringView digits = QStringView(text).mid(marker().size() + 2, 2).trimmed();
    bool ok = false;
    const int count = digits.toInt(&ok);
    return ok ? count : -1;
}

QList<QStringList> decodeEntries(const QString &text, int columns)
{
    QList<QStringList> entries;
    if (columns <= 0 || text.size() < marker().size() + 6)
        return entries;
    const QStringView cells = QStringView(text).mid(marker().size() + 6);
    QStringList entry;
    entry.reserve(columns);
    qsizetype start = 0;
    while (true) {
        const qsizetype end = cells.indexOf(VcbSeparator, start);
        if (end < 0)
            break;
        entry.append(cells.mid(start, end - start).toString());
        start = end + VcbSeparator.size();
        if (entry.size() == columns) {
            entries.append(std::move(entry));
            entry = QStringList();
            entry.reserve(columns);
        }
    }
    return entries;
}

} // namespace ClipboardFormat
