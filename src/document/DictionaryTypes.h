#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Plain values shared by the dictionary model, the undo record and the file format.
// Everything is 0-based: row r is the entry at list position r + 1, column 0 is the page column
// and column i (1 to 10) is language i.

// One column of a dictionary: the header text shown and the tag ("Page" for the page column,
// empty for a language).
struct DictionaryColumn {
    QString header;
    QString tag;

    friend bool operator==(const DictionaryColumn &, const DictionaryColumn &) = default;
};

// An entry taken out of the list, with the row it held before the removal.
struct RemovedEntry {
    int row = 0;
    QStringList cells;

    friend bool operator==(const RemovedEntry &, const RemovedEntry &) = default;
};

// A language column taken out of the dictionary: where it stood, its header and its word of
// every entry, in entry order.
struct RemovedLanguage {
    int column = 0;
    QString header;
    QStringList words;

    friend bool operator==(const RemovedLanguage &, const RemovedLanguage &) = default;
};
