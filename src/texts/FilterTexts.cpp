// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/FilterTexts.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

// "Wordfolio files (*.vcb)" gives "Wordfolio files": the patterns are put back from the list
// after the bar, in the form Qt reads.
QString withoutPatternList(const QString &description)
{
    const QString trimmed = description.trimmed();
    if (trimmed.endsWith(u')')) {
        const qsizetype open = trimmed.lastIndexOf(u'(');
        if (open >= 0)
            return trimmed.left(open).trimmed();
    }
    return trimmed;
}

QString qtFilter(const QString &description, const QString &patternList)
{
    QStringList patterns;
    for (const QString &pattern : patternList.split(u';')) {
        const QString trimmed = pattern.trimmed();
        if (!trimmed.isEmpty())
            patterns.append(trimmed);
    }
    if (patterns.isEmpty())
        return description;
    const QString name = withoutPatternList(description);
    const QString list = u'(' + patterns.join(u' ') + u')';
    if (name.isEmpty())
        return list;
    return name + u' ' + list;
}

} // namespace

const FilterTexts::Fields &FilterTexts::fields()
{
    static constexpr Fields rows{
        &FilterTextsRecord::dictionaries,
        &FilterTextsRecord::sounds,
        &FilterTextsRecord::pictures,
    };
    return rows;
}

void FilterTexts::fill()
{
    FilterTextsRecord english{
        .dictionaries = u"Wordfolio files (*.vcb)|*.vcb"_s,
        .sounds = u"Wave files (*.wav)|*.wav"_s,
        .pictures = u"Picture files (*.bmp, *.jpg, *.gif)|*.bmp;*.jpg;*.gif"_s,
    };
    FilterTextsRecord dutch{
        .dictionaries = u"Wordfolio bestanden (*.vcb)|*.vcb"_s,
        .sounds = u"Wave bestanden (*.wav)|*.wav"_s,
        .pictures = u"Plaatjes bestanden (*.bmp, *.jpg, *.gif)|*.bmp;*.jpg;*.gif"_s,
    };
    setRecords(std::move(english), std::move(dutch));
}

QString toQtFilter(const QString &filterText)
{
    const QStringList parts = filterText.split(u'|');
    if (parts.size() < 2)
        return filterText;
    QStringList filters;
    for (qsizetype i = 0; i < parts.size(); i += 2)
        filters.append(i + 1 < parts.size() ? qtFilter(parts.at(i), parts.at(i + 1)) : parts.at(i));
    return filters.join(u";;"_s);
}
