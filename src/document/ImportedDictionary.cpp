// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/ImportedDictionary.h"

#include "texts/DictionaryTexts.h"
#include "texts/ExchangeTexts.h"

namespace {

// The text of both interface languages, each once and none empty.
QStringList bothLanguages(const QString &english, const QString &dutch)
{
    QStringList out;
    for (const QString &text : {english, dutch}) {
        if (!text.isEmpty() && !out.contains(text))
            out.append(text);
    }
    return out;
}

} // namespace

QStringList pageLessonWords()
{
    return bothLanguages(ExchangeTexts::record(0).lessonWord, ExchangeTexts::record(1).lessonWord);
}

QStringList pageColumnHeadings()
{
    return bothLanguages(DictionaryTexts::record(0).pageHeader, DictionaryTexts::record(1).pageHeader);
}

void nameLanguages(ImportedDictionary &dictionary, const QString &languageWord)
{
    while (dictionary.languages.size() < 2)
        dictionary.languages.append(QString());
    for (qsizetype i = 0; i < dictionary.languages.size(); ++i) {
        if (dictionary.languages.at(i).trimmed().isEmpty())
            dictionary.languages[i] = languageWord + QString::number(i + 1);
    }
    const qsizetype cells = dictionary.languages.size() + 1;
    for (QStringList &entry : dictionary.entries) {
        while (entry.size() < cells)
            entry.append(QString());
    }
}
