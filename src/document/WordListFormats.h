// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/DelimitedFormat.h"
#include "document/ImportedDictionary.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

struct ExchangeTextsRecord;

// A dictionary on its way out to a word-list file.
struct WordListExport {
    const QStringList &headers;         // the column headers, the page column's first
    const QList<QStringList> &entries;  // the rows, the page cell first
    QString title;                      // the dictionary's name
    QString lessonWord;                 // KVTML: a page's lesson is this word, a blank and the page
};

// One word-list format of other programs: everything Open, reading a word list and Export need
// to know about it. A new format is one more row of wordListFormats().
struct WordListFormat {
    QStringList extensions;             // lower case, without the dot; Export writes the first
    QString ExchangeTextsRecord::*name; // the name of its file type in the file dialogs
    // The import dialog asks how the rows of such a file become a dictionary: readRows reads
    // the rows, and the dialog's answer lays them out. Otherwise readDictionary reads the file
    // straight into a dictionary.
    bool showsImportDialog = false;
    ImportResult<DelimitedTable> (*readRows)(QByteArrayView bytes) = nullptr;
    ImportResult<ImportedDictionary> (*readDictionary)(QByteArrayView bytes) = nullptr;
    QByteArray (*write)(const WordListExport &dictionary) = nullptr;
};

// Every word-list format, in the order the file dialogs list them.
const QList<WordListFormat> &wordListFormats();

// The format of a file by its extension, in any capitals; null for anything else (.vcb included).
const WordListFormat *wordListFormatOf(const QString &path);

// The dictionary a file of the format opens as when the import dialog's proposal is taken (or
// the format shows no dialog), before its languages are named (nameLanguages).
ImportResult<ImportedDictionary> readWordList(const WordListFormat &format, QByteArrayView bytes);

// A word is one line: line breaks and tabs inside a language's name or a cell become blanks, as
// in a typed word.
void makeOneLineWords(ImportedDictionary &dictionary);

// Open's filter, in the filter text form: every file it reads, Wordfolio files, then each format.
QString wordListOpenFilter();
// Export's filter: one file type per format, with the extension it writes.
QString wordListExportFilter();
