#include "document/ImportedDictionary.h"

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
