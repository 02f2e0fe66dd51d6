#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// The page list of a pages text: comma-separated items, each a page number or a range of two
// page numbers joined by "-" ("1,4-7,11" gives 1, 4, 5, 6, 7, 11).
//
// Items are skipped when they are empty, have an empty side, more than one "-", a character
// that is not a digit, or a page number above 32767 (pages are signed 16-bit; such a number is
// never wrapped into another page). A range whose last page lies above 32767 ends at 32767;
// a range from a larger to a smaller page gives nothing. Duplicates are kept, and the list stops
// at MaxTestPages numbers without walking further through a range.
inline constexpr int MaxTestPages = 10000;
inline constexpr int MaxPageNumber = 32767;

QList<qint16> GetTestPages(const QString &pagesText);

// The characters the pages box keeps: digits, "," and "-".
bool isPagesCharacter(QChar c);
// Text pasted or dropped into the pages box, with every other character taken out.
QString filterPagesText(const QString &text);
