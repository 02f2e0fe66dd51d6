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
    const QList<QStringList> &entries = model.entries();
    const int columns = model.columnCount();
    for (qsizetype row = std::max(after, 0); row < entries.size(); ++row) {
        const QStringList &cells = entries.at(row);
        const qsizetype last = std::min<qsizetype>(columns, cells.size());
        for (qsizetype column = 1; column < last; ++column) {
            if (matcher.indexIn(cells.at(column)) >= 0)
                return int(row) + 1;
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
