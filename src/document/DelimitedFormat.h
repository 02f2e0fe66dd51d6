#pragma once

#include "document/ImportedDictionary.h"
#include "document/TextDecoding.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QList>
#include <QStringList>
#include <QStringView>

// Word lists as delimited text: comma-separated values (RFC 4180, also with semicolons as a
// spreadsheet in a Dutch or German locale writes them) and tab-separated text.
//
// A cell that starts with a double quote runs to the next lone double quote; inside it a doubled
// quote stands for one, and separators and line breaks are part of the cell. Anything after the
// closing quote up to the next separator is kept as it stands. Rows end at CR LF, LF or CR; a
// line with nothing on it is no row. Rows may differ in length.

enum class DelimitedKind { Csv, TabSeparated };

// The rows of a file. Only what a dictionary can take is kept: the first 10001 rows (the entry
// limit and a heading row), each with its first 11 cells (a page column and ten languages). The
// rest is counted, so that what is left out can be told.
struct DelimitedTable {
    QList<QStringList> rows;
    qsizetype rowCount = 0; // every row of the file, kept or not
    qsizetype width = 0;    // the cells of its widest row
    QChar separator = u',';
    TextEncoding encoding = TextEncoding::Utf8;
};

// Comma, semicolon or tab: whichever occurs most often outside quotes in the first row; a comma
// when none does or two are equally common.
QChar detectSeparator(QStringView text);

// The rows of the text, as many as DelimitedTable keeps; an error names the line where a quoted
// cell opened that never closes.
ImportResult<QList<QStringList>> parseDelimitedText(QStringView text, QChar separator);

// Decodes the file's bytes (see decodeText) and reads its rows: a CSV file with the detected
// separator, tab-separated text with tabs. A file without any row is an error.
ImportResult<DelimitedTable> readDelimited(QByteArrayView bytes, DelimitedKind kind);

// How the rows become a dictionary; the import dialog asks the user.
struct DelimitedOptions {
    bool firstRowHeadings = false; // the first row names the languages
    bool firstColumnPages = false; // the first column holds the page numbers
};

// Whether the first column can be the page column: the table has at least two columns and the
// first column of every row below the headings is empty or a whole number, one at least.
bool canBePageColumn(const QList<QStringList> &rows, bool firstRowHeadings);
// What the dialog proposes before the user chooses: headings when the first row holds no whole
// number and more rows follow, pages when the first column can be the page column.
DelimitedOptions proposedOptions(const QList<QStringList> &rows);

// The dictionary of the rows: languages beyond ten and entries beyond the entry limit are
// dropped and counted. Headings are left empty when the first row is a row of words (see
// nameLanguages). A page column's cells are taken without surrounding blanks.
ImportedDictionary tableToDictionary(const DelimitedTable &table, const DelimitedOptions &options);
ImportedDictionary tableToDictionary(const QList<QStringList> &rows, const DelimitedOptions &options);

// The text of a dictionary, headers as the first row, each row ending in CR LF, in UTF-8 (with a
// byte-order mark when asked, which spreadsheets need to see UTF-8). A cell is quoted when it
// holds a quote, a line break, a tab, a comma or a semicolon, so the separator of the file is
// found again whichever it is.
QByteArray serializeDelimited(const QStringList &headers, const QList<QStringList> &entries, QChar separator,
                              bool byteOrderMark);
