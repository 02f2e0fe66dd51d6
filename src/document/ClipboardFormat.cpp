#include "document/ClipboardFormat.h"

#include "document/VcbFormat.h"

#include <QStringView>

namespace {

QLatin1String marker()
{
    return QLatin1String(ClipboardFormat::Marker);
}

} // namespace

namespace ClipboardFormat {

QString encodeEntries(int columns, const QList<QStringList> &entries)
{
    qsizetype size = 32;
    for (const QStringList &entry : entries) {
        for (const QString &cell : entry)
            size += cell.size() + VcbSeparator.size();
    }
    QString text;
    text.reserve(size);
    text.append(marker()).append(QLatin1String("\r\n"));
    text.append(QStringLiteral("%1").arg(columns, 2, 10, QLatin1Char('0'))).append(QLatin1String("\r\n"));
    for (const QStringList &entry : entries) {
        for (const QString &cell : entry)
            text.append(cell).append(VcbSeparator);
    }
    return text;
}

QString encodeText(const QList<QStringList> &entries)
{
    qsizetype size = 0;
    for (const QStringList &entry : entries) {
        for (const QString &cell : entry)
            size += cell.size() + 1;
        size += 2;
    }
    QString text;
    text.reserve(size);
    for (const QStringList &entry : entries) {
        for (qsizetype i = 0; i < entry.size(); ++i) {
            if (i > 0)
                text.append(QLatin1Char('\t'));
            text.append(entry.at(i));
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
