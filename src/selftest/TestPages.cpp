// SPDX-License-Identifier: GPL-3.0-or-later
#include "selftest/TestPages.h"

#include <algorithm>

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The digits of a page number without leading zeros ("0" for zero); empty when the text holds
// anything but digits or nothing at all.
QString pageDigits(QStringView text)
{
    if (text.isEmpty() || !std::all_of(text.begin(), text.end(), isDigit))
        return {};
    qsizetype start = 0;
    while (start + 1 < text.size() && text.at(start) == QLatin1Char('0'))
        ++start;
    return text.sliced(start).toString();
}

// Page numbers as digits without leading zeros: a longer number is the larger one.
int compareNumbers(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

// The number after n, as digits.
QString successor(const QString &n)
{
    QString next = n;
    qsizetype i = next.size() - 1;
    while (i >= 0 && next.at(i) == QLatin1Char('9'))
        next[i--] = QLatin1Char('0');
    if (i < 0)
        next.prepend(QLatin1Char('1'));
    else
        next[i] = QChar(next.at(i).unicode() + 1);
    return next;
}

bool isBlank(QChar c)
{
    return c.isSpace();
}

bool isDash(QChar c)
{
    // The hyphen-minus, the hyphen, the figure dash, the en dash and the minus sign.
    return c == QLatin1Char('-') || c == QChar(0x2010) || c == QChar(0x2011) || c == QChar(0x2012)
           || c == QChar(0x2013) || c == QChar(0x2212);
}

} // namespace

bool PageList::contains(QStringView pageCell) const
{
    const QString page = pageDigits(pageCell.trimmed());
    if (page.isEmpty())
        return false;
    // The last range that starts at or before the page is the only one that can hold it.
    const auto after = std::upper_bound(m_ranges.cbegin(), m_ranges.cend(), page, [](const QString &p, const Range &r) {
        return compareNumbers(p, r.first) < 0;
    });
    return after != m_ranges.cbegin() && compareNumbers(page, std::prev(after)->last) <= 0;
}

PageList::PageList(QList<Range> ranges)
{
    // Sorted once and joined in one pass, so that each page lies in one range.
    std::sort(ranges.begin(), ranges.end(), [](const Range &a, const Range &b) { return compareNumbers(a.first, b.first) < 0; });
    m_ranges.reserve(ranges.size());
    for (Range &range : ranges) {
        if (!m_ranges.isEmpty() && compareNumbers(range.first, successor(m_ranges.last().last)) <= 0) {
            if (compareNumbers(range.last, m_ranges.last().last) > 0)
                m_ranges.last().last = std::move(range.last);
            continue;
        }
        m_ranges.append(std::move(range));
    }
}

PageListReading GetTestPages(const QString &pagesText)
{
    PageListReading reading;
    QList<PageList::Range> items;
    const QStringView text(pagesText);
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype comma = text.indexOf(QLatin1Char(','), start);
        if (comma < 0)
            comma = text.size();
        const QStringView item = text.sliced(start, comma - start);
        const qsizetype itemStart = start;
        start = comma + 1;
        if (item.trimmed().isEmpty())
            continue;

        const qsizetype dash = item.indexOf(QLatin1Char('-'));
        QString first;
        QString last;
        if (dash < 0) {
            first = last = pageDigits(item.trimmed());
        } else {
            first = pageDigits(item.first(dash).trimmed());
            last = pageDigits(item.sliced(dash + 1).trimmed()); // a second "-" is no digit
        }
        if (first.isEmpty() || last.isEmpty() || compareNumbers(first, last) > 0) {
            reading.ok = false;
            reading.badStart = itemStart;
            reading.badLength = item.size();
            return reading;
        }
        items.append({first, last});
    }
    if (items.isEmpty() && !pagesText.isEmpty()) {
        reading.ok = false;
        reading.badStart = 0;
        reading.badLength = pagesText.size();
        return reading;
    }
    reading.pages = PageList(std::move(items));
    return reading;
}

bool isPagesCharacter(QChar c)
{
    return isDigit(c) || c == QLatin1Char(',') || c == QLatin1Char('-');
}

QString filterPagesText(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    bool blankBefore = false;
    for (const QChar c : text) {
        if (isBlank(c)) {
            blankBefore = true;
            continue;
        }
        const QChar k = isDash(c) ? QLatin1Char('-') : c;
        const bool separator = k == QLatin1Char(',') || k == QLatin1Char('-');
        if (blankBefore && !kept.isEmpty() && !separator && kept.back() != QLatin1Char(',')
            && kept.back() != QLatin1Char('-'))
            kept.append(QLatin1Char(','));
        blankBefore = false;
        kept.append(k);
    }
    return kept;
}
