// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// The pages a test asks: comma-separated items, each a page number or a range of two page
// numbers joined by "-" ("1,4-7,11" gives 1, 4, 5, 6, 7, 11). Page numbers are digits of any
// length, as a dictionary's page cell can hold any text; they are compared as numbers, never
// wrapped or cut, so a range of any size costs one comparison per entry.
class PageList
{
public:
    // An item of the list: from first to last page, both as digits without leading zeros.
    struct Range {
        QString first;
        QString last;
        friend bool operator==(const Range &, const Range &) = default;
    };

    PageList() = default;
    // The pages of these ranges, each from its first to its last page (first <= last).
    explicit PageList(QList<Range> ranges);

    bool isEmpty() const { return m_ranges.isEmpty(); }
    // The ranges in increasing order, overlapping and neighbouring ones joined.
    const QList<Range> &ranges() const { return m_ranges; }
    // Whether a page cell names a listed page: its digits (blanks around them allowed, leading
    // zeros too) read as a number. A cell that is no number matches none.
    bool contains(QStringView pageCell) const;

    friend bool operator==(const PageList &, const PageList &) = default;

private:
    QList<Range> m_ranges;
};

// What reading a pages text gave. A list with an item that is not a page or a range of two
// pages from low to high ("3-1", "3-", "1-2-3", "a") is not read at all; badStart and badLength
// mark that item in the text. Empty items ("1,,2", a comma at the end) are skipped; a text of
// only commas names no page and is not read either.
struct PageListReading {
    PageList pages;
    bool ok = true;
    qsizetype badStart = 0;
    qsizetype badLength = 0;
};

PageListReading GetTestPages(const QString &pagesText);

// The characters typed keys may add to the pages box: digits, "," and "-".
bool isPagesCharacter(QChar c);
// Text pasted or dropped into the pages box, as the box keeps it: a dash of another kind (the en
// dash of word processors, the minus sign) is a "-", and blanks separate items like a comma, except
// next to a "," or "-" and at the ends, where they go. Other characters stay, so that the list is
// refused by name rather than read as another one.
QString filterPagesText(const QString &text);
