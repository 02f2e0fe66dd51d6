#include "document/PrintLayout.h"

#include "document/DictionaryModel.h"

#include <algorithm>
#include <cmath>

namespace PrintLayout {

QString field(const QString &text, int width)
{
    // A word may hold a line break or a tab (pasted text); on paper it is a blank, so the
    // fields stay in their columns.
    const bool plain = std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x20; });
    if (plain)
        return QLatin1Char(' ') + text.left(width).leftJustified(width, QLatin1Char(' '));
    QString flat = text;
    flat.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (QChar &c : flat) {
        if (c.unicode() < 0x20)
            c = QLatin1Char(' ');
    }
    return QLatin1Char(' ') + flat.left(width).leftJustified(width, QLatin1Char(' '));
}

namespace {

QString cellField(const QStringList &cells, int column)
{
    const int width = column == 0 ? PageFieldWidth : WordFieldWidth;
    return field(column < cells.size() ? cells.at(column) : QString(), width);
}

} // namespace

QString line(const QStringList &cells)
{
    QString text;
    text.reserve(lineLength(int(cells.size())));
    for (int column = 0; column < cells.size(); ++column)
        text += cellField(cells, column);
    return text;
}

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

Block wrap(const QStringList &cells, int charactersPerLine, bool bold)
{
    const int languages = std::max(int(cells.size()) - 1, 0);
    const int indent = 1 + PageFieldWidth;
    const int perLine = std::max((charactersPerLine - indent) / (1 + WordFieldWidth), 1);

    Block block;
    QString text = cellField(cells, 0);
    int onLine = 0;
    for (int language = 1; language <= languages; ++language) {
        if (onLine == perLine) {
            block.append({text, bold});
            text = QString(indent, QLatin1Char(' '));
            onLine = 0;
        }
        text += cellField(cells, language);
        ++onLine;
    }
    block.append({text, bold});
    return block;
}

QList<int> allRows(const DictionaryModel &model)
{
    QList<int> rows(model.entryCount());
    for (int row = 0; row < rows.size(); ++row)
        rows[row] = row;
    return rows;
}

QList<Block> blocks(const DictionaryModel &model, const QList<int> &rows, int charactersPerLine)
{
    QList<Block> result;
    result.reserve(rows.size() + 1);
    Block heading{Line{}};
    heading.append(wrap(model.headers(), charactersPerLine, true));
    result.append(heading);
    for (int row : rows) {
        if (row >= 0 && row < model.entryCount())
            result.append(wrap(model.entry(row), charactersPerLine));
    }
    return result;
}

QList<Page> pages(const QList<Block> &blocks, int linesPerPage)
{
    linesPerPage = std::max(linesPerPage, 1);
    QList<Page> result(1);
    for (const Block &block : blocks) {
        Page *page = &result.last();
        if (!page->isEmpty() && page->size() + block.size() > linesPerPage) {
            result.append(Page());
            page = &result.last();
        }
        for (const Line &line : block) {
            if (page->size() == linesPerPage) {
                result.append(Page());
                page = &result.last();
            }
            page->append(line);
        }
    }
    return result;
}

} // namespace PrintLayout
