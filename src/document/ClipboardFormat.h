// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class DictionaryCells;

// Entries on the clipboard, as plain text.
//
// The program's own format, recognised by its first line:
//   Wordfolio Data CR LF <column count, two digits> CR LF <every cell followed by the separator>
// and the text for other programs: one line per entry, the cells joined by tabs, each line
// ending in CR LF. Cells are written as they are.
namespace ClipboardFormat {

inline constexpr char Marker[] = "Wordfolio Data";

// The given rows of the words, read where they are held (no string per cell).
QString encodeEntries(const DictionaryCells &cells, const QList<int> &rows);
QString encodeText(const DictionaryCells &cells, const QList<int> &rows);

bool isEntries(const QString &text);
// The column count after the marker line (-1 when it cannot be read as a number).
int columnCount(const QString &text);
// The entries of a text in the program's own format, cut into entries of the given number of
// columns; an incomplete rest is ignored.
QList<QStringList> decodeEntries(const QString &text, int columns);

} // namespace ClipboardFormat
