// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/PrintLayout.h"

#include "document/DictionaryCells.h"
#include "document/DictionaryModel.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

namespace PrintLayout {

double fittingFontSize(int lineLength, int charactersAtFontSize)
{
    if (lineLength <= charactersAtFontSize || lineLength <= 0)
        return FontSize;
    // Character widths of a fixed-pitch font grow with its size.
    const double exact = FontSize * charactersAtFontSize / lineLength;
    return std::clamp(std::floor(exact * 2) / 2, SmallestFontSize, FontSize);
}

int lineLength(int columnCount)
{
    return 1 + PageFieldWidth + (1 + WordFieldWidth) * std::max(columnCount - 1, 0);
}

QString Line::text() const
{
    QString result;
    for (const Piece &piece : pieces) {
        if (result.size() < piece.column)
            result += QString(piece.column - result.size(), QLatin1Char(' '));
        result += piece.text;
    }
    return result;
}

namespace {

bool holdsControls(QStringView text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x20; });
}

// Hands emit the pieces of a printable text at most width characters long, as wrapCell cuts
// them.
template<typename Emit>
void wrapInto(QStringView flat, int width, Emit emit)
{
    width = std::max(width, 1);
    if (flat.size() <= width) {
        if (!flat.isEmpty())
            emit(flat);
        return;
    }
    qsizetype start = 0;
    const qsizetype length = flat.size();
    while (start < length) {
        if (length - start <= width) {
            emit(flat.mid(start));
            break;
        }
        // The last blank within the width (or right after it) ends the piece; a word longer
        // than the field is broken where the field ends.
        qsizetype end = start + width;
        qsizetype blank = flat.lastIndexOf(QLatin1Char(' '), end);
        while (blank > start && flat.at(blank - 1) == QLatin1Char(' '))
            --blank;
        if (blank > start)
            end = blank;
        emit(flat.mid(start, end - start));
        start = end;
        while (start < length && flat.at(start) == QLatin1Char(' '))
            ++start;
    }
}

} // namespace

QString printable(const QString &text)
{
    if (!holdsControls(text))
        return text;
    QString flat = text;
    flat.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (QChar &c : flat) {
        if (c.unicode() < 0x20)
            c = QLatin1Char(' ');
    }
    return flat;
}

QStringList wrapCell(const QString &text, int width)
{
    const QString flat = printable(text);
    if (flat.size() <= std::max(width, 1))
        return flat.isEmpty() ? QStringList() : QStringList{flat};
    QStringList pieces;
    wrapInto(flat, width, [&pieces](QStringView piece) { pieces.append(piece.toString()); });
    return pieces;
}

void RowLines::layOut(const QStringList &cells, int charactersPerLine)
{
    m_cells.resize(0);
    for (const QString &cell : cells)
        m_cells.append(cell);
    layOutCells(charactersPerLine);
}

void RowLines::layOut(const DictionaryModel &model, int row, int charactersPerLine)
{
    const DictionaryCells &cells = model.cells();
    m_cells.resize(0);
    for (int column = 0; column < cells.columnCount(); ++column)
        m_cells.append(cells.view(row, column));
    layOutCells(charactersPerLine);
}

std::span<const RowLines::Piece> RowLines::line(int line) const
{
    if (line < 0 || line >= lineCount())
        return {};
    const qsizetype start = line == 0 ? 0 : m_lineEnds.at(line - 1);
    return {m_pieces.constData() + start, size_t(m_lineEnds.at(line) - start)};
}

void RowLines::layOutCells(int charactersPerLine)
{
    m_flattened.clear();
    m_pieces.resize(0);
    m_lineEnds.resize(0);
    const int languages = std::max(int(m_cells.size()) - 1, 0);
    const int indent = 1 + PageFieldWidth;
    const int perBand = std::max((charactersPerLine - indent) / (1 + WordFieldWidth), 1);

    struct Field {
        int column;
        qsizetype first; // in m_fieldPieces
        qsizetype count;
    };
    QVarLengthArray<Field, 16> fields;
    const auto addField = [&](int column, QStringView text, int width) {
        if (holdsControls(text)) {
            m_flattened.append(printable(text.toString()));
            text = m_flattened.constLast();
        }
        const qsizetype first = m_fieldPieces.size();
        wrapInto(text, width, [this](QStringView piece) { m_fieldPieces.append(piece); });
        fields.append({column, first, m_fieldPieces.size() - first});
    };
    // Band by band: the first holds the page and the first languages, each further one the
    // next languages, indented past the page field.
    for (int first = 1; first <= std::max(languages, 1); first += perBand) {
        fields.clear();
        m_fieldPieces.resize(0);
        if (first == 1 && !m_cells.isEmpty())
            addField(1, m_cells.at(0), PageFieldWidth);
        for (int language = first; language < first + perBand && language <= languages; ++language)
            addField(indent + (language - first) * (1 + WordFieldWidth) + 1, m_cells.at(language), WordFieldWidth);
        qsizetype lines = 1;
        for (const Field &field : fields)
            lines = std::max(lines, field.count);
        for (qsizetype line = 0; line < lines; ++line) {
            for (const Field &field : fields) {
                if (line < field.count)
                    m_pieces.append({field.column, m_fieldPieces.at(field.first + line)});
            }
            m_lineEnds.append(m_pieces.size());
        }
    }
}

namespace {

Block linesOf(const RowLines &row, bool bold)
{
    Block result;
    result.reserve(row.lineCount());
    for (int line = 0; line < row.lineCount(); ++line) {
        Line printed;
        printed.bold = bold;
        for (const RowLines::Piece &piece : row.line(line))
            printed.pieces.append({piece.column, piece.text.toString()});
        result.append(printed);
    }
    return result;
}

} // namespace

Block block(const QStringList &cells, int charactersPerLine, bool bold)
{
    RowLines row;
    row.layOut(cells, charactersPerLine);
    return linesOf(row, bold);
}

QList<int> allRows(const DictionaryModel &model)
{
    QList<int> rows(model.entryCount());
    for (int row = 0; row < rows.size(); ++row)
        rows[row] = row;
    return rows;
}

Block heading(const DictionaryModel &model, int charactersPerLine)
{
    return block(model.headers(), charactersPerLine, true);
}

QList<Block> entryBlocks(const DictionaryModel &model, const QList<int> &rows, int charactersPerLine)
{
    QList<Block> result;
    result.reserve(rows.size());
    RowLines lines;
    for (int row : rows) {
        if (row >= 0 && row < model.entryCount()) {
            lines.layOut(model, row, charactersPerLine);
            result.append(linesOf(lines, false));
        }
    }
    return result;
}

int headingLinesOnPage(qsizetype headingLines, int linesPerPage)
{
    return int(std::clamp<qsizetype>(headingLines, 0, std::max(linesPerPage - 1, 0)));
}

QList<PageStart> pageStarts(int headingLines, const QList<int> &blockLines, int linesPerPage)
{
    linesPerPage = std::max(linesPerPage, 1);
    QList<PageStart> starts{PageStart{}};
    int used = headingLines;
    for (int block = 0; block < blockLines.size(); ++block) {
        const int lines = blockLines.at(block);
        if (used > headingLines && used + lines > linesPerPage) {
            starts.append({block, 0});
            used = headingLines;
        }
        for (int line = 0; line < lines; ++line) {
            if (used >= linesPerPage) {
                starts.append({block, line});
                used = headingLines;
            }
            ++used;
        }
    }
    return starts;
}

QList<BlockLines> blocksOnPage(const QList<PageStart> &starts, qsizetype page, const QList<int> &blockLines)
{
    QList<BlockLines> result;
    if (page < 0 || page >= starts.size())
        return result;
    const PageStart start = starts.at(page);
    const PageStart end = page + 1 < starts.size() ? starts.at(page + 1) : PageStart{int(blockLines.size()), 0};
    for (int block = start.block; block < blockLines.size() && block <= end.block; ++block) {
        const int first = block == start.block ? start.line : 0;
        const int last = block == end.block ? end.line : blockLines.at(block);
        if (first < last)
            result.append({block, first, last});
    }
    return result;
}

QList<Page> pages(const Block &heading, const QList<Block> &entries, int linesPerPage)
{
    const Block top = heading.mid(0, headingLinesOnPage(heading.size(), linesPerPage));
    QList<int> blockLines;
    blockLines.reserve(entries.size());
    for (const Block &entry : entries)
        blockLines.append(int(entry.size()));
    const QList<PageStart> starts = pageStarts(int(top.size()), blockLines, linesPerPage);
    QList<Page> result;
    result.reserve(starts.size());
    for (qsizetype page = 0; page < starts.size(); ++page) {
        Page lines = top;
        for (const BlockLines &on : blocksOnPage(starts, page, blockLines))
            lines += entries.at(on.block).mid(on.first, on.end - on.first);
        result.append(lines);
    }
    return result;
}

QString pageNumber(const QString &format, int page, int pageCount)
{
    return format.arg(page).arg(pageCount);
}

} // namespace PrintLayout
