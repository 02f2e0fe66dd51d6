#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class DictionaryModel;

// What a printed word list holds, line by line and page by page, independent of any printer.
//
// Every line is a row of fixed-width fields: a blank and the page (5 characters), then per
// language a blank and the word (30 characters), each cell padded with blanks or cut at its
// width. The printout starts with an empty line and the bold heading line of column headers,
// followed by one entry line per printed entry.
//
// With many languages such a line is wider than the paper (ten languages give 316 characters).
// No word is lost past the margin: the 10-point font first shrinks, down to 8 points, until the
// line fits (three languages on A4); a line that still does not fit is wrapped at field
// boundaries: as many language fields as fit stay on the first line, the rest follow on
// continuation lines indented past the page field, the heading wrapped the same way so every
// word stands under its language's name. An entry's lines are never split across two pages.
namespace PrintLayout {

constexpr int PageFieldWidth = 5;
constexpr int WordFieldWidth = 30;
constexpr double FontSize = 10;
constexpr double SmallestFontSize = 8;

// The font size (in steps of half a point, from FontSize down to SmallestFontSize) at which a
// line of lineLength characters fits, given how many characters fit at FontSize.
double fittingFontSize(int lineLength, int charactersAtFontSize);

struct Line {
    QString text;
    bool bold = false;

    friend bool operator==(const Line &, const Line &) = default;
};

// The lines of one printed row (the heading or one entry), kept together on a page.
using Block = QList<Line>;
using Page = QList<Line>;

// A blank and the text, padded with blanks or cut to width characters.
QString field(const QString &text, int width);
// The unwrapped line of one row of cells: the page field, then one word field per language.
QString line(const QStringList &cells);
// How many characters an unwrapped line of columnCount columns has: 6 + 31 x (columns - 1).
int lineLength(int columnCount);

// The row of cells as printed lines no wider than charactersPerLine (at least one language
// field per line, however narrow the paper).
Block wrap(const QStringList &cells, int charactersPerLine, bool bold = false);

// The blocks of a printout: the empty line and the heading first, then the given entries in
// the order handed in (rows of the model; invalid ones are skipped).
QList<Block> blocks(const DictionaryModel &model, const QList<int> &rows, int charactersPerLine);
// Every entry, in list order.
QList<int> allRows(const DictionaryModel &model);

// Fills pages of at most linesPerPage lines, never splitting a block unless it alone is longer
// than a page. At least one page, even when there is nothing to print.
QList<Page> pages(const QList<Block> &blocks, int linesPerPage);

} // namespace PrintLayout
