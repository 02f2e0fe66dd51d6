// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/ImportedDictionary.h"
#include "document/TextDecoding.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// Word lists as delimited text: comma-separated values as spreadsheets write them (RFC 4180,
// also with semicolons, as a spreadsheet in a Dutch or German locale writes them) and
// tab-separated text. Rows end at CR LF, LF or CR; a line with nothing on it is no row. Rows may
// differ in length.
//
// CSV: a cell that starts with a double quote (blanks before it do not count) runs to the next
// lone double quote; inside it a doubled quote stands for one, and separators and line breaks
// are part of the cell. Anything after the closing quote up to the next separator is kept as it
// stands, blanks alone excepted. A first line "sep=;" names the separator and is no row. A
// separator at the end of every line ends the row; it adds no empty column. A cell that export
// kept from running as a formula ("'=1+2") loses the apostrophe export gave it.
//
// Tab-separated text is read as written: quotes mean quoting only where they wrap a whole field
// (as this program and spreadsheets write a field holding a quote, a tab or a line break);
// anywhere else they are text, and a quote that is never closed is a quote.

enum class DelimitedKind { Csv, TabSeparated };

// The rows of a file. Only what a dictionary can take is kept: the first 10001 rows (the entry
// limit and a heading row), each with its first 11 cells (a page column and ten languages). The
// rest is counted, so that what is left out can be told.
struct DelimitedTable {
    QList<QStringList> rows;
    qsizetype rowCount = 0; // every row of the file, kept or not
    qsizetype width = 0;    // the cells of its widest row
    QChar separator = u',';
    bool separatorNamed = false; // by a "sep=" line
    DelimitedKind kind = DelimitedKind::Csv;
    TextEncoding encoding = TextEncoding::Utf8;
    qsizetype windowsBytes = 0; // bytes of a UTF-8 file read as Windows-1252
    QString text;               // the decoded rows, to read them again with another separator
};

// Comma, semicolon or tab, chosen over the first rows: the one that occurs (outside quotes) in
// the most of them, then the one whose count is the same in the most of them, then the one the
// first row holds most of; a comma when none occurs or they are equally common.
QChar detectSeparator(QStringView text);

// The rows of the text, as many as DelimitedTable keeps; an error names the line where a quoted
// cell of CSV opened that never closes.
ImportResult<QList<QStringList>> parseDelimitedText(QStringView text, QChar separator,
                                                    DelimitedKind kind = DelimitedKind::Csv);

// Decodes the file's bytes (see decodeText) and reads its rows: a CSV file with the separator
// its "sep=" line names or the one detected, tab-separated text with tabs. A file without any
// row is an error.
ImportResult<DelimitedTable> readDelimited(QByteArrayView bytes, DelimitedKind kind);
// The same text read again with another separator (the import dialog's choice).
ImportResult<DelimitedTable> withSeparator(const DelimitedTable &table, QChar separator);

// How the rows become a dictionary; the import dialog asks the user.
struct DelimitedOptions {
    bool firstRowHeadings = false; // the first row names the languages
    bool firstColumnPages = false; // the first column holds the pages
};

// Whether the first column can be the page column: the table has at least two columns, and
// either the first row is a heading row whose first cell is "Page" or "Pag." (as this program
// writes its page column, whatever the pages hold), or the first column of every row below the
// headings is empty or a whole number, one at least.
bool canBePageColumn(const QList<QStringList> &rows, bool firstRowHeadings);
// What the dialog proposes before the user chooses: headings when the first row starts with
// "Page" or "Pag.", or holds no whole number and more rows follow; pages when the first column
// can be the page column.
DelimitedOptions proposedOptions(const QList<QStringList> &rows);

// The dictionary of the rows: languages beyond ten and entries beyond the entry limit are
// dropped and counted. Headings are left empty when the first row is a row of words (see
// nameLanguages); they are taken without the blanks around them. Page cells are taken as they
// stand.
ImportedDictionary tableToDictionary(const DelimitedTable &table, const DelimitedOptions &options);
ImportedDictionary tableToDictionary(const QList<QStringList> &rows, const DelimitedOptions &options);

// The text of a dictionary, headers as the first row, each row ending in CR LF, in UTF-8 (with a
// byte-order mark when asked, which spreadsheets need to see UTF-8). A cell is quoted when it
// holds a quote, a line break, a tab, a comma or a semicolon, so the separator of the file is
// found again whichever it is. CSV (a comma as separator) also keeps a spreadsheet from running
// a cell as a formula: a cell that starts with "=", "+", "-" or "@" (after any apostrophes) gets
// an apostrophe before it, as OWASP advises. Characters no word list keeps (isKeptCharacter)
// are left out.
QByteArray serializeDelimited(const QStringList &headers, const QList<QStringList> &entries, QChar separator,
                              bool byteOrderMark);
