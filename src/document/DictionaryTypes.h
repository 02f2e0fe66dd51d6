// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/DictionaryCells.h"

#include <QList>
#include <QString>
#include <QStringList>

// Plain values shared by the dictionary model, the undo history and the file format.
// Everything is 0-based: row r is the entry at list position r + 1, column 0 is the page column
// and column i (1 to 10) is language i.

// One column of a dictionary: the header text shown and the tag ("Page" for the page column,
// empty for a language).
struct DictionaryColumn {
    QString header;
    QString tag;

    friend bool operator==(const DictionaryColumn &, const DictionaryColumn &) = default;
};

#include <vector>

// Entries taken out of the list: the rows they held before the removal, from the top down, and
// a compact copy of their cells, row i of cells being the entry that stood at rows[i].
struct RemovedEntries {
    std::vector<int> rows;
    DictionaryCells cells;

    qsizetype size() const { return qsizetype(rows.size()); }
    bool isEmpty() const { return rows.empty(); }
};

// A language column taken out of the dictionary: where it stood, its header and its word of
// every entry, in entry order (a table of one column).
struct RemovedLanguage {
    int column = 0;
    QString header;
    DictionaryCells words;
};
