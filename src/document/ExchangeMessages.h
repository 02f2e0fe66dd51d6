#pragma once

#include "document/ImportedDictionary.h"

#include <QString>
#include <QStringList>

// The messages about word lists of other programs, in the active interface language.

// Why the file could not be read, naming the file (by its name, without folders) and the line
// or element.
QString importErrorMessage(const ImportError &error, const QString &path);

// What was left out of the file, or an empty text when everything fitted.
QString droppedMessage(const ImportedDictionary &dictionary);

// The question before a .vcb save that would turn these texts' characters into "?".
QString charactersWarningMessage(const QStringList &texts);
