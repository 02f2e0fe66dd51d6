// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/FindText.h"

#include "document/DictionaryModel.h"

#include <QStringMatcher>

#include <algorithm>

namespace FindText {

int nextMatch(const DictionaryModel &model, int after, const QString &text)
{
    if (text.isEmpty())
        return 0;
    const QStringMatcher matcher(text, Qt::CaseInsensitive);
    const DictionaryCells &cells = model.cells();
    const int columns = cells.columnCount();
    for (int row = std::max(after, 0); row < cells.rowCount(); ++row) {
        for (int column = 1; column < columns; ++column) {
            if (matcher.indexIn(cells.view(row, column)) >= 0)
                return row + 1;
        }
    }
    return 0;
}

void Search::setText(const QString &text)
{
    m_text = text;
    m_position = 0;
}

int Search::next(const DictionaryModel &model)
{
    m_position = nextMatch(model, m_position, m_text);
    return m_position;
}

} // namespace FindText
