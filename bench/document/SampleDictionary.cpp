// SPDX-License-Identifier: GPL-3.0-or-later
#include "SampleDictionary.h"

#include "document/DictionaryModel.h"

#include <random>

namespace SampleDictionary {

QStringList headers(int languages)
{
    static const QStringList names{
        QStringLiteral("Nederlands"), QStringLiteral("English"), QStringLiteral("Français"), QStringLiteral("Deutsch"),
        QStringLiteral("Italiano"),   QStringLiteral("Español"), QStringLiteral("Svenska"),  QStringLiteral("Polski"),
        QStringLiteral("Suomi"),      QStringLiteral("Magyar"),
    };
    QStringList list{QStringLiteral("Page")};
    list.append(names.mid(0, languages));
    return list;
}

QList<QStringList> entries(int languages)
{
    static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzabcdeeeeinorst");
    static const QString accented = QStringLiteral("éèëêàäöüßçñåøœ");
    std::mt19937 random(1252);
    std::uniform_int_distribution<int> length(5, 12);
    std::uniform_int_distribution<int> letter(0, int(letters.size()) - 1);
    std::uniform_int_distribution<int> accent(0, int(accented.size()) - 1);
    std::uniform_int_distribution<int> percent(0, 99);

    QList<QStringList> list;
    list.reserve(EntryCount);
    for (int i = 0; i < EntryCount; ++i) {
        QStringList cells;
        cells.reserve(languages + 1);
        cells.append(QString::number(1 + i / 200));
        for (int l = 0; l < languages; ++l) {
            QString word;
            const int n = length(random);
            for (int k = 0; k < n; ++k)
                word.append(percent(random) < 4 ? accented.at(accent(random)) : letters.at(letter(random)));
            cells.append(word);
        }
        list.append(cells);
    }
    return list;
}

void fill(DictionaryModel &model, int languages)
{
    model.replaceAll(DictionaryModel::makeColumns(QStringLiteral("Page"), headers(languages).mid(1)), entries(languages));
}

} // namespace SampleDictionary
