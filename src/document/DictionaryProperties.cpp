// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/DictionaryProperties.h"

#include "document/DictionaryModel.h"

#include <QFileInfo>

DictionaryProperties ReadDictionaryProperties(const DictionaryModel &model, const QString &path,
                                              const QString &lastSavedBy, const QString &notSaved,
                                              const QString &gone)
{
    DictionaryProperties properties;
    const QFileInfo file(path);
    if (!path.isEmpty() && file.isFile()) {
        properties.fileName = file.fileName();
        properties.filePath = path;
    } else {
        properties.fileName = path.isEmpty() ? notSaved : gone;
        properties.filePath = properties.fileName;
    }
    properties.wordCount = QString::number(model.entryCount());
    properties.languageCount = QString::number(model.languageCount());
    properties.lastSavedBy = lastSavedBy;
    return properties;
}
