#include "document/PrintLayout.h"

#include "document/DictionaryModel.h"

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

QString printable(const QString &text)
{
    const bool plain = std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x20; });
    if (plain)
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
    width = std::max(width, 1);
    const QString flat = printable(text);
    if (flat.size() <= width)
        return flat.isEmpty() ? QStringList() : QStringList{flat};
    QStringList pieces;
    qsizetype start = 0;
    const qsizetype length = flat.size();
    while (start < length) {
        if (length - start <= width) {
            pieces.append(flat.mid(start));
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
        pieces.append(flat.mid(start, end - start));
        start = end;
        while (start < length && flat.at(start) == QLatin1Char(' '))
            ++start;
    }
    return pieces;
}

Block block(const QStringList &cells, int charactersPerLine, bool bold)
{
    const int languages = std::max(int(cells.size()) - 1, 0);
    const int indent = 1 + PageFieldWidth;
    const int perBand = std::max((charactersPerLine - indent) / (1 + WordFieldWidth), 1);

    Block result;
    // Band by band: the first holds the page and the first languages, each further one the
    // next languages, indented past the page field.
    for (int first = 1; first <= std::max(languages, 1); first += perBand) {
        struct Field {
            int column;
            QStringList pieces;
        };
        QList<Field> fields;
        if (first == 1 && !cells.isEmpty())
            fields.append({1, wrapCell(cells.at(0), PageFieldWidth)});
        for (int language = first; language < first + perBand && language <= languages; ++language) {
            const int column = indent + (language - first) * (1 + WordFieldWidth) + 1;
            fields.append({column, wrapCell(cells.at(language), WordFieldWidth)});
        }
        qsizetype lines = 1;
        for (const Field &field : fields)
            lines = std::max(lines, field.pieces.size());
        for (qsizetype line = 0; line < lines; ++line) {
            Line printed;
            printed.bold = bold;
            for (const Field &field : fields) {
                if (line < field.pieces.size())
                    printed.pieces.append({field.column, field.pieces.at(line)});
            }
            result.append(printed);
        }
    }
    return result;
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
    for (int row : rows) {
        if (row >= 0 && row < model.entryCount())
            result.append(block(model.entry(row), charactersPerLine));
    }
    return result;
}

QList<Page> pages(const Block &heading, const QList<Block> &entries, int linesPerPage)
{
    linesPerPage = std::max(linesPerPage, 1);
    // A heading that would leave no room for the list is printed as far as it goes.
    const Block top = heading.mid(0, std::max<qsizetype>(std::min<qsizetype>(heading.size(), linesPerPage - 1), 0));
    QList<Page> result{top};
    for (const Block &entry : entries) {
        Page *page = &result.last();
        if (page->size() > top.size() && page->size() + entry.size() > linesPerPage) {
            result.append(top);
            page = &result.last();
        }
        for (const Line &line : entry) {
            if (page->size() >= linesPerPage) {
                result.append(top);
                page = &result.last();
            }
            page->append(line);
        }
    }
    return result;
}

QString pageNumber(const QString &format, int page, int pageCount)
{
    return format.arg(page).arg(pageCount);
}

} // namespace PrintLayout
