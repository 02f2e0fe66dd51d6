// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <span>

class DictionaryModel;

// What a printed word list holds, line by line and page by page, independent of any printer.
//
// The list is a table of fixed-width fields: a blank and the page (5 characters), then per
// language a blank and the word (30 characters). A cell wider than its field is not cut: it
// wraps, at a blank where it has one, onto further lines of the same entry. Every page starts
// with the bold heading of column headers; the printer adds the dictionary's name above it and
// "Page N of M" below the page.
//
// With many languages a row is wider than the paper (ten languages give 316 characters). The
// 10-point font first shrinks, down to 8 points, until the row fits (three languages on A4); a
// row that still does not fit is wrapped at field boundaries: as many language fields as fit
// stay in the first band, the rest follow in further bands indented past the page field, the
// heading wrapped the same way so every word stands under its language's name. An entry's
// lines are never split across two pages unless the entry alone is longer than a page.
namespace PrintLayout {

constexpr int PageFieldWidth = 5;
constexpr int WordFieldWidth = 30;
constexpr double FontSize = 10;
constexpr double SmallestFontSize = 8;
// Lines of a page that are not the list: the name and a blank line above, a blank line and the
// page number below.
constexpr int TitleLines = 2;
constexpr int FooterLines = 2;

// The font size (in steps of half a point, from FontSize down to SmallestFontSize) at which a
// row of lineLength characters fits, given how many characters fit at FontSize.
double fittingFontSize(int lineLength, int charactersAtFontSize);
// How many characters a row of columnCount columns has in one band: 6 + 31 x (columns - 1).
int lineLength(int columnCount);

// A text printed from a character column of its line on.
struct Piece {
    int column = 0;
    QString text;

    friend bool operator==(const Piece &, const Piece &) = default;
};

struct Line {
    QList<Piece> pieces;
    bool bold = false;

    // The line as one text: every piece at its column, blanks between.
    QString text() const;

    friend bool operator==(const Line &, const Line &) = default;
};

// The lines of one printed row (the heading or one entry), kept together on a page.
using Block = QList<Line>;
using Page = QList<Line>;

// The text as printed: line breaks and tabs (pasted text) become blanks.
QString printable(const QString &text);
// The text in pieces of at most width characters, broken after the last blank that fits where
// there is one, else inside the word; the blank at a break is not printed. Nothing for an
// empty text.
QStringList wrapCell(const QString &text, int width);

// One row of cells laid out as printed lines, made for printing row after row: the pieces view
// the cells' text (a copy is held here only for a text with line breaks or tabs), so the cells
// must stay unchanged while the lines are used, and the buffers keep their room from one row
// to the next.
class RowLines
{
public:
    struct Piece {
        int column = 0;
        QStringView text;
    };

    // Lays out the cells (the page first) as lines no wider than charactersPerLine, with at
    // least one language field per band, however narrow the paper.
    void layOut(const QStringList &cells, int charactersPerLine);
    // The same for an entry of the model, read without making strings.
    void layOut(const DictionaryModel &model, int row, int charactersPerLine);
    int lineCount() const { return int(m_lineEnds.size()); }
    // The pieces of a line, left to right.
    std::span<const Piece> line(int line) const;

private:
    void layOutCells(int charactersPerLine);

    QList<QStringView> m_cells;
    QStringList m_flattened;          // printable copies of cells that needed one
    QList<QStringView> m_fieldPieces; // the current band's pieces, field after field
    QList<Piece> m_pieces;            // every line's pieces, line after line
    QList<qsizetype> m_lineEnds;      // where each line's pieces end in m_pieces
};

// One row of cells as printed lines no wider than charactersPerLine (at least one language
// field per band, however narrow the paper).
Block block(const QStringList &cells, int charactersPerLine, bool bold = false);

// The bold heading of the column headers, and the blocks of the given entries in the order
// handed in (rows of the model; invalid ones are skipped).
Block heading(const DictionaryModel &model, int charactersPerLine);
QList<Block> entryBlocks(const DictionaryModel &model, const QList<int> &rows, int charactersPerLine);
// Every entry, in list order.
QList<int> allRows(const DictionaryModel &model);

// How many lines of a heading of headingLines lines a page of linesPerPage lines prints: a
// heading that would leave no room for the list is printed as far as it goes.
int headingLinesOnPage(qsizetype headingLines, int linesPerPage);

// Where a page starts: the first block on it below the heading, and the first of that block's
// lines. A page ends where the next one starts; the last page ends with the last block.
struct PageStart {
    int block = 0;
    int line = 0;

    friend bool operator==(const PageStart &, const PageStart &) = default;
};

// How blocks of the given line counts fall onto pages of at most linesPerPage lines, each
// starting with headingLines lines of the heading (as headingLinesOnPage gives), never
// splitting a block unless it alone is longer than the room a page leaves. At least one page,
// even when there is nothing to print.
QList<PageStart> pageStarts(int headingLines, const QList<int> &blockLines, int linesPerPage);

// The blocks a page holds, each with the lines of it printed there (from first to before end).
struct BlockLines {
    int block = 0;
    int first = 0;
    int end = 0;
};
QList<BlockLines> blocksOnPage(const QList<PageStart> &starts, qsizetype page, const QList<int> &blockLines);

// The pages themselves, as pageStarts places the blocks.
QList<Page> pages(const Block &heading, const QList<Block> &entries, int linesPerPage);

// The page number line, "Page N of M" in the texts of the interface language.
QString pageNumber(const QString &format, int page, int pageCount);

} // namespace PrintLayout
