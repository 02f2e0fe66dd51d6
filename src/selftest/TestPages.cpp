#include "selftest/TestPages.h"

#include <QStringView>

namespace {

// A page number spelt by digits only (leading zeros allowed); -1 when the text is empty, holds
// anything else, or names a number above MaxPageNumber. Never overflows, however long.
int pageNumber(QStringView text)
{
    if (text.isEmpty())
        return -1;
    int value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        value = value * 10 + (c.unicode() - '0');
        if (value > MaxPageNumber)
            return -1;
    }
    return value;
}

// As pageNumber, but a well-formed number above MaxPageNumber gives MaxPageNumber + 1.
int rangeEnd(QStringView text)
{
    if (text.isEmpty())
        return -1;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
    }
    const int value = pageNumber(text);
    return value < 0 ? MaxPageNumber + 1 : value;
}

} // namespace

QList<qint16> GetTestPages(const QString &pagesText)
{
    QList<qint16> pages;
    const auto append = [&pages](int page) {
        if (pages.size() >= MaxTestPages)
            return false;
        pages.append(qint16(page));
        return true;
    };

    const QStringView text(pagesText);
    qsizetype start = 0;
    while (start <= text.size() && pages.size() < MaxTestPages) {
        qsizetype comma = text.indexOf(QLatin1Char(','), start);
        if (comma < 0)
            comma = text.size();
        const QStringView item = text.sliced(start, comma - start);
        start = comma + 1;
        if (item.isEmpty())
            continue;

        const qsizetype dash = item.indexOf(QLatin1Char('-'));
        if (dash < 0) {
            const int page = pageNumber(item);
            if (page >= 0)
                append(page);
            continue;
        }
        if (item.indexOf(QLatin1Char('-'), dash + 1) >= 0)
            continue; // 1-2-3 says no single range
        const int first = pageNumber(item.first(dash));
        int last = rangeEnd(item.sliced(dash + 1));
        if (first < 0 || last < 0)
            continue;
        last = std::min(last, MaxPageNumber);
        for (int page = first; page <= last; ++page) {
            if (!append(page))
                break;
        }
    }
    return pages;
}

bool isPagesCharacter(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(',') || c == QLatin1Char('-');
}

QString filterPagesText(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (isPagesCharacter(c))
            kept.append(c);
    }
    return kept;
}
