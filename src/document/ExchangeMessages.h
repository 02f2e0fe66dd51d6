// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/ImportedDictionary.h"

#include <QString>
#include <QStringList>

// The messages about word lists of other programs, in the active interface language.

// Why the file could not be read, naming the file (by its name, without folders) and the line
// or element.
QString importErrorMessage(const ImportError &error, const QString &path);

// What was left out of the file (languages and entries beyond the limits, and in one line what
// the format holds and a dictionary cannot: "Not kept: 580 comments, 12 pictures."), and how
// many bytes were read as Windows-1252; an empty text when everything was read as it stands.
QString droppedMessage(const ImportedDictionary &dictionary);

// A text of the form "one|more" with %1 for the count, in the form the count needs.
QString countedText(const QString &oneOrMore, qint64 count);

// The question before a .vcb save that would turn these texts' characters into "?".
QString charactersWarningMessage(const QStringList &texts);
